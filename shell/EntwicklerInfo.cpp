// The developer information window.
#include "shell/EntwicklerInfo.h"
#include "controls/FensterRegister.h"

#include "core/Datenfelder.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "database/datenfenster/Feldverzeichnis.h"
#include "platform/ui/DialogService.h"
#include "shell/BenanntesWidget.h"
#include "shell/ShellEinstellungen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

namespace korv {

namespace {
const QString CRLF = QStringLiteral("\r\n");

// Builds one listing line from the three names, for example "(Tab)  Feld  (Anzeige)" for table
// Tab, field Feld and display name Anzeige. It adds no line break, so the callers put CRLF before
// or after it themselves.
QString FeldZeile(const TFeldRec& f)
{
    return QStringLiteral("(") + f.Tabelle + QStringLiteral(")  ") + f.FeldName + QStringLiteral("  (")
           + f.AnzeigeName + QStringLiteral(")");
}

// The vertical scroll bar of a QPlainTextEdit counts lines, not pixels, so its value is the number
// of the top visible line, starting at 0. That relies on NoWrap being set in the constructor,
// where one line of text takes one line on screen.
int ErsteSichtbareZeile(QPlainTextEdit* m)
{
    return m->verticalScrollBar()->value();
}
} // namespace

TF_info::TF_info()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_info"));
    // Once a close is accepted, Qt deletes the window, so a pointer to it must not be kept beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
    setMinimumSize(450, 300);
    resize(450, 300);
    Minfo = BenanntesWidget<QPlainTextEdit>(QStringLiteral("Minfo"), this);
    Minfo->setReadOnly(true);
    Minfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    B_FKs = BenanntesWidget<QPushButton>(QStringLiteral("B_FKs"), QStringLiteral("Foreign Keys"), this);
    B_PK = BenanntesWidget<QPushButton>(QStringLiteral("B_PK"), QStringLiteral("Primary Keys"), this);
    Bfeldrec = BenanntesWidget<QPushButton>(QStringLiteral("Bfeldrec"), QStringLiteral("Feld-Records"), this);
    B_Hints = BenanntesWidget<QPushButton>(QStringLiteral("B_Hints"), QStringLiteral("Form-Hints"), this);
    Babbrechen = BenanntesWidget<QPushButton>(QStringLiteral("Babbrechen"), QStringLiteral("abbrechen"), this);
    // These four start hidden: MeldungAusgeben shows the three for the table structure, showEvent
    // decides about B_Hints.
    for (QPushButton* b : {B_FKs, B_PK, Bfeldrec, B_Hints})
        b->hide();
    auto* lay = new QGridLayout(this);
    lay->addWidget(Minfo, 0, 0, 1, 6);
    lay->addWidget(Bfeldrec, 1, 0);
    lay->addWidget(B_PK, 1, 1);
    lay->addWidget(B_FKs, 1, 2);
    lay->addWidget(B_Hints, 1, 3);
    // Column 4 holds no widget and takes the spare width, which keeps Babbrechen at the right
    // edge, apart from the other buttons.
    lay->setColumnStretch(4, 1);
    lay->addWidget(Babbrechen, 1, 5);

    connect(Bfeldrec, &QPushButton::clicked, this, [this] { Minfo->setPlainText(FeldRecordsText()); });
    connect(B_PK, &QPushButton::clicked, this, [this] { Minfo->setPlainText(PrimaryKeysText()); });
    connect(B_FKs, &QPushButton::clicked, this, [this] { Minfo->setPlainText(ForeignKeysText()); });
    connect(B_Hints, &QPushButton::clicked, this, [this] {
        // FormHintsText dereferences its argument unchecked, so a missing form has to be caught
        // here.
        if (!TestForm) {
            ui::DialogService::information(
                QStringLiteral("Bitte rufen Sie diese Funktion aus dem jeweiligen Fenster mit dem Shortcuts Strg+H auf."));
            return;
        }
        Minfo->setPlainText(FormHintsText(TestForm));
    });
    connect(Babbrechen, &QPushButton::clicked, this, &QWidget::close);
    connect(Minfo, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // An existing selection is left alone, so a range the user is dragging is not replaced by
        // the marking of a line.
        if (Minfo->textCursor().hasSelection())
            return;
        MemoZeileMarkieren(Minfo, Minfo->textCursor().blockNumber());
    });
}

// Covers destruction without a preceding close; after a normal close, closeEvent has already
// signed the window off.
TF_info::~TF_info()
{
    FensterRegister::Abmelden(this);
}

// Heights and widths up to 100 mean "leave as is": Hoehe 0 with Breite 800 changes only the width.
// Larger values are still bound by the minimum size, so Hoehe 200 gives a height of 300.
void TF_info::Fensterzeigen(const QString& Ausgabe, const QString& Titel, int Hoehe, int Breite, QWidget* Form)
{
    TF_info* f = FensterRegister::OffenOderNeu<TF_info>([] {
        auto* neu = new TF_info();
        ShellFensterLayoutLesen(neu);
        return neu;
    });
    // Leaves the minimised or maximised state first, so that the sizes below apply to a normal
    // window.
    f->setWindowState(Qt::WindowNoState);
    if (Hoehe > 100)
        f->resize(f->width(), Hoehe);
    if (Breite > 100)
        f->resize(Breite, f->height());
    QApplication::processEvents();
    // Must be set before MeldungAusgeben, because its show() leads to showEvent, which reads
    // TestForm.
    f->TestForm = Form;
    f->MeldungAusgeben(Ausgabe, Titel);
}

// An empty Titel keeps the present window title. The text "Tabellenstruktur", in any case and with
// blanks around it, is a command: it reveals the three structure buttons and leaves the contents
// of Minfo as they are. Any other text is displayed.
void TF_info::MeldungAusgeben(const QString& Ausgabe, const QString& Titel)
{
    if (!Titel.isEmpty())
        setWindowTitle(Titel);
    if (Ausgabe.trimmed().compare(QStringLiteral("Tabellenstruktur"), Qt::CaseInsensitive) == 0) {
        Bfeldrec->show();
        B_FKs->show();
        B_PK->show();
    } else {
        Minfo->setPlainText(Ausgabe);
    }
    show();
    // Lets the pending show and layout events run, since the scroll range and the frame geometry
    // measured below depend on them.
    QApplication::processEvents();

    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect ab = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // Height: grow by 50 while the text does not fit and the window is lower than the work area.
    Minfo->verticalScrollBar()->setValue(Minfo->verticalScrollBar()->maximum());
    // With the text scrolled to its end, the top line is 0 only if everything fits; any higher
    // value is the number of lines still out of view.
    int erste = ErsteSichtbareZeile(Minfo);
    LogZeileSchreiben(QStringLiteral("Erste sichtbare Zeile: ") + QString::number(erste), false, 1);
    while (erste > 0 && frameGeometry().height() < ab.height()) {
        // The frame adds to the client height, so the limit is the work area less that difference.
        // With a work area of 1040 and a frame 30 taller than the client, a height of 980 grows to
        // 1010, not 1030.
        resize(width(), qMin(height() + 50, ab.height() - (frameGeometry().height() - height())));
        QApplication::processEvents();
        Minfo->verticalScrollBar()->setValue(Minfo->verticalScrollBar()->maximum());
        const int neu = ErsteSichtbareZeile(Minfo);
        if (frameGeometry().height() >= ab.height())
            break;
        erste = neu;
    }
    // Moves the window up by the part that hangs below the work area, but never above its top: an
    // overhang of 61 at y = 40 would give -21 and ends at the top edge instead.
    if (frameGeometry().bottom() > ab.bottom())
        move(x(), qMax(ab.top(), y() - (frameGeometry().bottom() - ab.bottom())));

    // Width: the widest of the first 22 lines, at most 1000 pixels.
    const QFontMetrics fm(Minfo->font());
    int breit = 0;
    QTextBlock b = Minfo->document()->firstBlock();
    for (int i = 0; i < 22 && b.isValid(); ++i, b = b.next())
        breit = qMax(breit, fm.horizontalAdvance(b.text()));
    breit = qMin(breit, 1000);
    // Compares the viewport, as margins and scroll bar take part of the window's width. A viewport
    // of 430 and a text of 700 need six steps, reaching 730. The limit of 40 steps ends the loop
    // if the window cannot grow.
    for (int i = 0; Minfo->viewport()->width() < breit && i < 40; ++i) {
        resize(width() + 50, height());
        QApplication::processEvents();
    }
    show();
}

// With a form set, the click runs the B_Hints handler at once, so the form's hints replace the
// text MeldungAusgeben has just put in. Its size fitting comes after show() and therefore measures
// the hints.
void TF_info::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    B_Hints->setVisible(bool(TestForm));
    if (TestForm)
        B_Hints->click();
}

void TF_info::closeEvent(QCloseEvent* e)
{
    ShellFensterLayoutSchreiben(this);
    e->accept();
    setProperty("korvFreigegeben", true);
    // A closed window is no longer found, though its deletion is still to come.
    FensterRegister::Abmelden(this);
}

// Escape goes through close(), so the layout is stored and the window signed off just as with the
// button.
void TF_info::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QString TF_info::FeldRecordsText()
{
    QString t = QStringLiteral("Feld-Records:\r\n\r\n");
    // The records are counted from 1 up to and including FeldRecAnzahl; index 0 is not listed. The
    // other two listings count the same way.
    for (int i = 1; i <= FeldRecAnzahl; ++i)
        t += CRLF + FeldZeile(FeldRecs[static_cast<size_t>(i)]);
    return t;
}

QString TF_info::PrimaryKeysText()
{
    // Each primary key goes into exactly one of the two texts, chosen by AngabeNotwendig: true
    // into mit, false into ohne.
    QString mit, ohne;
    for (int i = 1; i <= FeldRecAnzahl; ++i) {
        const TFeldRec& f = FeldRecs[static_cast<size_t>(i)];
        if (!f.PrimaryKey)
            continue;
        (f.AngabeNotwendig ? mit : ohne) += FeldZeile(f) + CRLF;
    }
    return QStringLiteral("Primary Keys, die vor dem Speichern mit einem Wert gefüllt sein müssen (AngabeNotwendig = "
                          "true):\r\n\r\n")
           + mit + CRLF + CRLF
           + QStringLiteral("Primary Keys, die vor dem Neuanlegen NICHT mit einem Wert gefüllt sein dürfen "
                            "(AngabeNotwendig = false):\r\n\r\n")
           + ohne;
}

// Lists each field that has a ForeignKeyTo, with its target. A field that is no primary key, or
// whose data type differs from the target's, gets a mark in square brackets.
QString TF_info::ForeignKeysText()
{
    QString gut, probleme;
    for (int i = 1; i <= FeldRecAnzahl; ++i) {
        const TFeldRec& f = FeldRecs[static_cast<size_t>(i)];
        if (f.ForeignKeyTo.trimmed().isEmpty())
            continue;
        const TFeldRec ziel = FeldRecZuFeld(f.ForeignKeyTo);
        // The bracket itself sorts the line: "A.x -> B.y" goes to gut, "A.x [DT diff.] -> B.y" to
        // probleme. A new mark therefore needs a "[" as well, and a bracket in a table or field
        // name would also count as a problem.
        QString z = f.Tabelle + u'.' + f.FeldName;
        if (!f.PrimaryKey)
            z += QStringLiteral(" [keinPK]");
        if (f.Datentyp != ziel.Datentyp)
            z += QStringLiteral(" [DT diff.]");
        z += QStringLiteral(" -> ") + ziel.Tabelle + u'.' + ziel.FeldName + CRLF;
        (z.contains(u'[') ? probleme : gut) += z;
    }
    return QStringLiteral("Kind(PK) -> Eltern(FK)\r\nKeines der beiden Felder darf vom User geändert werden können. "
                          "\r\nBeide Felder müssen den gleichen Datentyp haben. \r\nGibt es noch Kind-DS, darf der "
                          "entsprechende Eltern-DS nicht gelöscht werden\r\n\r\n")
           + gut + CRLF + CRLF + QStringLiteral("Evtl. Probleme:\r\n") + probleme;
}

// Form must not be null. Child widgets at any depth are gathered once and run through twice,
// labels first and then the rest; those without a tooltip are left out.
QString TF_info::FormHintsText(const QWidget* Form)
{
    QString t = QStringLiteral("Form: ") + Form->objectName() + QStringLiteral(" / ") + Form->windowTitle() + CRLF
                + CRLF + QStringLiteral("--- Nur TLabel ---") + CRLF;
    const auto alle = Form->findChildren<QWidget*>();
    // Gives "0" only if the property showHint exists and is false; a widget without that property
    // counts as "-1", like one where it is true.
    auto flag = [](const QWidget* w) {
        return w->property("showHint").isValid() && !w->property("showHint").toBool() ? QStringLiteral("0")
                                                                                       : QStringLiteral("-1");
    };
    for (const QWidget* w : alle) {
        const auto* l = qobject_cast<const QLabel*>(w);
        if (!l || w->toolTip().isEmpty())
            continue;
        t += flag(w) + u'\t' + QStringLiteral("Name: ") + w->objectName() + u'\t' + QStringLiteral("  caption: ")
             + l->text() + u'\t' + QStringLiteral("  hint: -------- ") + w->toolTip() + CRLF;
    }
    t += CRLF + QStringLiteral("--- Andere Controls ---") + CRLF;
    for (const QWidget* w : alle) {
        if (qobject_cast<const QLabel*>(w) || w->toolTip().isEmpty())
            continue;
        t += flag(w) + u'\t' + QStringLiteral("Name: ") + w->objectName() + u'\t' + QStringLiteral("  hint: -------- ")
             + w->toolTip() + CRLF;
    }
    return t;
}

} // namespace korv
