// A desktop style that has the chosen entry of a list blink before the list closes. Qt runs the
// blink within the list's closing and reads the input meanwhile: keys typed right behind the Enter
// that chose reach the program before that Enter's handling has ended.
#pragma once

#include <QProxyStyle>
#include <QString>

class BlinkingChoice : public QProxyStyle
{
public:
    BlinkingChoice() : QProxyStyle(QStringLiteral("fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_FlashTriggeredItem)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};
