/*
 * Translates the stored digits of the log level into readable texts for display only, so the items
 * themselves stay the values that are saved. The open list gets its texts from the delegate, the
 * closed box from its own paintEvent; both go through LogLevelAnzeigeText.
 */
#include "shell/einstellungen/LogLevelAuswahl.h"

#include "core/Log.h"
#include "core/TextVergleich.h"

#include <QStyledItemDelegate>
#include <QStylePainter>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

class LogLevelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& Wert, const QLocale&) const override
    {
        const QString Text = LogLevelAnzeigeText(Wert.toString());
        LogZeileSchreiben(u"CoBLogLevelDrawItem  Eintrag: "_s + Text, true, 3);
        return Text;
    }
};

} // namespace

QString LogLevelAnzeigeText(const QString& Eintrag)
{
    static const char16_t* const Texte[] = {u"1  Alles loggen. Verlangsamt das Programm", u"2  Normal",
                                            u"3  Nur Wichtiges loggen", u"4  Nichts loggen"};
    // The array index is the level minus one, so entry "3" takes Texte[2]; the order of the texts
    // must follow the digits.
    for (int i = 0; i < 4; ++i)
        if (TextGleich(Eintrag, QString::number(i + 1)))
            return QString::fromUtf16(Texte[i]);
    return Eintrag;
}

TLogLevelComboBox::TLogLevelComboBox(QWidget* Parent)
    : QComboBox(Parent)
{
    setItemDelegate(new LogLevelDelegate(this));
}

void TLogLevelComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter Maler(this);
    QStyleOptionComboBox Option;
    initStyleOption(&Option);
    // Only the copy in the style option is changed, so currentText() still returns the digit.
    Option.currentText = LogLevelAnzeigeText(Option.currentText);
    Maler.drawComplexControl(QStyle::CC_ComboBox, Option);
    Maler.drawControl(QStyle::CE_ComboBoxLabel, Option);
}

} // namespace korv
