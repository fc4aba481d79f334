// The print commands of the document windows on a real database: the printers of this
// workstation are the PDF printer writing into files of a temporary folder (as a workstation
// without a paper printer stores them), the document folder lies there too, and what the desktop
// would open is recorded. What was printed is read back with pdftotext.
#pragma once

#include "database/business/PdfDokumente.h"
#include "database/settings/Druckerwahl.h"
#include "database/tests/belegdruck_fixture.h"
#include "platform/os/Shell.h"
#include "platform/print/ReportPreview.h"
#include "core/Benutzer.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "documents/Belegfenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace korv::test {

// The title and the number beside it on a printout, as the printout tests read them.
inline bool TitelMitNr(const QString& Text, const QString& Titel, const QString& Nr)
{
    struct TTexte : BelegdruckTest {
        using BelegdruckTest::TitelMitNr;
    };
    return TTexte::TitelMitNr(Text, Titel, Nr);
}

// The cockpit's dispatcher with the document windows registered, as the program's start leaves
// it, for as long as the object lives.
class TBelegfensterAngemeldet {
public:
    TBelegfensterAngemeldet()
    {
        ProgFuncWartePauseMs = 1;
        BelegfensterAnmelden();
        // The database's version record went with the settings: the dispatcher finds it current.
        EXPECT_TRUE(DBVersionSchreiben(ProgrammVersion()));
    }
    ~TBelegfensterAngemeldet()
    {
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        ProgFuncWartePauseMs = 100;
    }
};

// The printing parts of a window test, beside the window's own fixture.
class TDruckUmgebung {
public:
    TDruckUmgebung()
    {
        QDir().mkpath(Dokumente());
        OeffentlicherDokumentOrdnerHook = [this] { return dir_.filePath(QStringLiteral("oeffentlich")); };
        os::setOpenHandler([this](const QUrl& u) {
            Geoeffnet << u.toLocalFile();
            return true;
        });
    }
    ~TDruckUmgebung()
    {
        os::setOpenHandler({});
        OeffentlicherDokumentOrdnerHook = {};
    }

    QString Dokumente() const { return dir_.filePath(QStringLiteral("dokumente")); }
    QString Datei(const QString& Name) const { return dir_.filePath(Name); }

    // The printer this workstation stored for the report name: the PDF printer into that file.
    void DruckerSpeichern(const QString& ReportName, const QString& Dateiname) const
    {
        report::PrinterSettings s;
        s.printerName = report::pdfPrinterName();
        s.pdfFile = Datei(Dateiname);
        DruckerEinstellungSpeichern(ArbeitsplatzName(0), ReportName, s);
    }

    // The text of a printed file, and the file removed, so that the next print is seen alone.
    QString Abholen(const QString& Dateiname) const
    {
        const QString Pfad = Datei(Dateiname);
        if (!QFile::exists(Pfad))
            return {};
        const QString Text = PdfTextLesen(Pfad);
        QFile::remove(Pfad);
        return Text;
    }

    // The open preview window of that name; null when none is shown.
    static report::ReportPreview* Vorschau(const QString& Name)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == Name && w->isVisible())
                if (auto* v = qobject_cast<report::ReportPreview*>(w))
                    return v;
        return nullptr;
    }

    // The money text of an amount edit ("46,84 €") as the printout writes it.
    static QString Betrag(const QString& EditText) { return EditText.section(QChar(u' '), 0, 0); }

    QStringList Geoeffnet;

private:
    TempDir dir_;
};

} // namespace korv::test
