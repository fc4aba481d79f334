// The cooperation areas' FTP passwords on the global settings window: shown masked from this workstation's
// settings file, typed and saved into it (its other sections kept, readable by its owner only), never into
// the shared settings table; typing one makes closing ask.
#include "shell/tests/einstellungen_fixture.h"

#include "controls/FensterRegister.h"
#include "database/business/Koopaustausch.h"
#include "platform/os/IniFile.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "shell/einstellungen/KoopPasswortTeil.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class EinstellungenKoopPasswort : public EinstellungenBasis {
protected:
    void SetUp() override
    {
        EinstellungenBasis::SetUp();
        qputenv("KORVANTIS_INI", Ini_.toLocal8Bit());
        TFEin_Basis::TeilErzeugerAnmelden([] { return std::make_unique<TKoopPasswortTeil>(); });
    }
    void TearDown() override
    {
        qunsetenv("KORVANTIS_INI");
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        EinstellungenBasis::TearDown();
    }
    QString Wert(const QString& Sektion, const QString& Key) const
    {
        os::IniFile i;
        EXPECT_TRUE(i.load(Ini_));
        return i.value(Sektion, Key);
    }

    QTemporaryDir Ordner_;
    const QString Ini_ = Ordner_.filePath(u"Korvantis.ini"_s);
};

TEST_F(EinstellungenKoopPasswort, TypedPasswordGoesIntoThisWorkstationsFileOnly)
{
    os::IniFile Vorher;
    Vorher.setValue(u"DB"_s, u"Server Name"_s, u"kasse2"_s);
    Vorher.setValue(KoopIniSektion, KoopIniSchluessel(2, u"Passwort"_s), u"alt-2"_s);
    ASSERT_TRUE(Vorher.save(Ini_));

    TFEin_Basis* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    struct Feld {
        int Bereich;
        QString Text;
    };
    for (const Feld& e : {Feld{1, {}}, Feld{2, u"alt-2"_s}, Feld{3, {}}, Feld{4, {}}}) {
        auto* Edit = Control<QLineEdit>(TKoopPasswortTeil::ControlName(e.Bereich));
        ASSERT_NE(Edit, nullptr) << e.Bereich;
        EXPECT_EQ(Edit->text(), e.Text) << e.Bereich;
        EXPECT_EQ(Edit->echoMode(), QLineEdit::Password) << e.Bereich;
    }

    // Typing makes closing ask; the user stays and saves.
    Tippen(TKoopPasswortTeil::ControlName(1), u"neu-1"_s);
    dialoge->answer(ui::DialogButton::No);
    f->close();
    EXPECT_FALSE(Geschlossen());
    Anklicken(f->Bspeichern);
    EXPECT_TRUE(Geschlossen());

    EXPECT_EQ(Wert(KoopIniSektion, KoopIniSchluessel(1, u"Passwort"_s)), u"neu-1"_s);
    EXPECT_EQ(Wert(KoopIniSektion, KoopIniSchluessel(2, u"Passwort"_s)), u"alt-2"_s);
    EXPECT_EQ(Wert(u"DB"_s, u"Server Name"_s), u"kasse2"_s);
    EXPECT_EQ(QFile::permissions(Ini_) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // Nothing of it in the shared table.
    EXPECT_EQ(db().connection()
                  .selectValue(uR"(SELECT COUNT(*) FROM CONFIGALL WHERE UPPER("CA_Key") LIKE '%KOOP%PASSWORT%')"_s)
                  .toInt(),
              0);
    EXPECT_GT(db().connection().selectValue(uR"(SELECT COUNT(*) FROM CONFIGALL)"_s).toInt(), 0);
    EXPECT_EQ(Meldungen().size(), 1); // the close question
}

} // namespace
} // namespace korv::test
