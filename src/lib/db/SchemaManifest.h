// The schema manifest: what each kind's scripts declare and their stamps, read from schema/ when
// the program is built (by the schema_manifest tool, with SchemaText) rather than at every start:
// every file opened is checked against it, and the scripts cannot change while the program runs.
#pragma once

#include <QStringView>

namespace db {

struct ManifestTable
{
    const char* name;
    const char* const* columns;
    int columnCount;
};

struct SchemaManifest
{
    const char* kind;
    const ManifestTable* tables;
    int tableCount;
    const char* const* indexes;
    int indexCount;
    bool contentStatements;
    int lastStep;
    int stamp;      // schemaStamp
    int freshStamp; // freshFileStamp
    // The kind's revision and the stamp revisions.txt records for it: while the two stamps differ,
    // the scripts changed without a new revision (the schema test says so).
    int revision;
    qint64 revisionStamp;
};

// The manifest of a kind; nullptr for a kind the build found no scripts for.
const SchemaManifest* schemaManifest(QStringView kind);

} // namespace db
