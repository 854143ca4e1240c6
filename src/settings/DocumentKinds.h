// A document kind as a settings window offers it for choice: the caption shown and the DocId the
// settings are kept under. Every settings module lists its kinds with this one type.
#pragma once

namespace DocumentKinds {

struct Kind
{
    const char* text;
    int docId;
};

} // namespace DocumentKinds
