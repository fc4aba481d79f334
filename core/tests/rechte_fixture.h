// Shared set-up of the rights tests: settings in memory, an empty rights list, scripted dialogs
// and a log folder of the test's own.
#pragma once

#include "core/Benutzerrechte.h"
#include "core/Programm.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace korv::test {

// Points the program's global state at members of the test object and puts it back afterwards. The
// settings are passed as a pointer, so TearDown has to withdraw it before the members are
// destroyed.
class RechteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EinstellungsZugriff::InstanzSetzen(&einstellungen);
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        Programm().Rechte.AdminPasswort.clear();
        // Folder and level are saved before they are overwritten; the other way round TearDown
        // would restore the values of the test.
        altesLogOrdner_ = DatenOrdnerLokal;
        altesLevel_ = Programm().Log.GlobalLogLevel;
        DatenOrdnerLokal = logOrdner.path();
        Programm().Log.GlobalLogLevel = 0;
    }
    void TearDown() override
    {
        EinstellungsZugriff::InstanzSetzen(nullptr);
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        DatenOrdnerLokal = altesLogOrdner_;
        Programm().Log.GlobalLogLevel = altesLevel_;
    }

    void Setzen(const QString& schluessel, const QString& wert) { einstellungen.Schreiben(BereichBasis, schluessel, wert); }
    std::optional<QString> Wert(const QString& schluessel) const { return einstellungen.Lesen(BereichBasis, schluessel); }

    // Everything written to the log during the test.
    QString LogInhalt() const
    {
        // A missing Log folder yields an empty string, not an error. A test that looks for the
        // absence of a text should therefore first make sure that the log is not empty.
        QString inhalt;
        QDir dir(logOrdner.path() + QStringLiteral("/Log"));
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                inhalt += QString::fromUtf8(f.readAll());
        }
        return inhalt;
    }

    EinstellungenImSpeicher einstellungen;
    TempDir logOrdner;
    ui::ScriptedDialogs dialogs;

private:
    QString altesLogOrdner_;
    quint16 altesLevel_ = 0;
};

// Rights left out stay invalid variants, which means "no value stored" and not "refused".
inline TUserRights Recht(const QString& thema, QVariant s, QVariant n = {}, QVariant a = {}, QVariant b = {},
                         QVariant l = {})
{
    return {thema, s, n, a, b, l};
}

} // namespace korv::test
