// The engine knows what an action does by the role its window gave it, never by words in its name:
// a window whose actions are named anyhow (one of them even holds the word of another role) is
// worked by keys and buttons as any other; a window that registers its tables by hand and a list
// built outside a data window state their roles, and an action whose role nobody stated has none.
#include "core/Feldnamen.h"
#include "shell/tests/kurbelfenster_fixture.h"

#include "controls/ShellZuordnung.h"
#include "platform/ui/ActionList.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/tests/datenfenster_testfenster.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Crank sets with actions named after nothing they do.
class TF_Rollen : public TDatenfensterForm {
public:
    TF_Rollen()
    {
        ui.setupUi(this);
        ui.A_Neu->setObjectName(u"A_Kurbel_Eins"_s);
        ui.A_Aendern->setObjectName(u"A_Kurbel_Zwei"_s);
        ui.A_Loeschen->setObjectName(u"A_Kurbel_Drei"_s);
        // Holds the word of the new-record role, and cancels.
        ui.A_Abbrechen->setObjectName(u"A_Neu_Zuruecknehmen"_s);
        ui.A_Suchen->setObjectName(u"A_Kurbel_Fuenf"_s);
        Beschreiben({.Name = u"F_Rollen"_s,
                     .Tabellen = {{.Tabelle = tabelle::KETTENKOMPKURBEL,
                                   .NamensTeil = u"KettenKompKurbel"_s,
                                   .Kopf = true,
                                   .Aktionen = {{TAktionsRolle::Neu, u"A_Kurbel_Eins"_s, u"B_Anlegen"_s},
                                                {TAktionsRolle::Aendern, u"A_Kurbel_Zwei"_s, u"B_Bearbeiten"_s},
                                                {TAktionsRolle::Loeschen, u"A_Kurbel_Drei"_s, u"B_Entfernen"_s},
                                                {TAktionsRolle::Abbrechen, u"A_Neu_Zuruecknehmen"_s, u"B_Verwerfen"_s},
                                                {TAktionsRolle::Suchen, u"A_Kurbel_Fuenf"_s, u"B_Finden"_s}},
                                   .FocusControl = u"E_Baureihe"_s,
                                   .Felder = {{.Feld = feld::KTKKU_FuerRitzelAnzahl, .Control = u"E_Ritzel"_s}}}},
                     .Schnellsuche = u"E_Finden"_s,
                     .Seitensteuerung = u"Seiten"_s});
    }
    Ui::TF_Beschrieben ui;
};

class Aktionsrollen : public KurbelfensterTest {};

TEST_F(Aktionsrollen, TastenUndKnoepfeFolgenDerRolleNichtDemNamen)
{
    auto* f = new TF_Rollen;
    f->Zeigen(false);
    Gezeigt(f);
    const auto& u = f->ui;
    TDatenfensterTabelle& T = *f->Kern().Tabelle(u"KETTENKOMPKURBEL"_s);
    EXPECT_TRUE(f->BeschreibungsFehler().isEmpty()) << f->BeschreibungsFehler().join(u"; "_s).toStdString();
    // The roles are the engine's from the registration on; the captions follow them.
    const QList<std::pair<QAction*, TAktionsRolle>> Rollen = {
        {u.A_Neu, TAktionsRolle::Neu},           {u.A_Aendern, TAktionsRolle::Aendern},
        {u.A_Loeschen, TAktionsRolle::Loeschen}, {u.A_Abbrechen, TAktionsRolle::Abbrechen},
        {u.A_Suchen, TAktionsRolle::Suchen}};
    for (const auto& [a, r] : Rollen) {
        EXPECT_EQ(AktionsRolle(a), r) << a->objectName().toStdString();
        EXPECT_EQ(ActionMitRolle(f->AL(T), r), a) << a->objectName().toStdString();
    }
    EXPECT_EQ(u.B_Anlegen->text(), u"Neu"_s);
    EXPECT_EQ(u.B_Verwerfen->text(), u"Abbrechen"_s);
    EXPECT_EQ(u.B_Finden->text(), u"Suche"_s);
    EXPECT_EQ(ALmitSuchAction(f), f->AL(T));

    // A typed value starts the change; Enter saves it.
    ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, u"Gravel 12"_s);
    ASSERT_EQ(u.E_Baureihe->text(), u"Gravel 12"_s);
    Tippen(u.E_Gruppe, u"Cross"_s);
    ASSERT_EQ(T.AQ, AQ_Aendern);
    EXPECT_EQ(u.B_Bearbeiten->text(), u"Speichern"_s);
    EXPECT_EQ(u.B_Anlegen->text(), u"Neu"_s);
    QTest::keyClick(u.E_Gruppe, Qt::Key_Return);
    EXPECT_EQ(Kurbeln()[1], u"2|Gravel 12|Cross|12"_s);
    EXPECT_EQ(u.B_Bearbeiten->text(), u"Ändern"_s);

    // Ctrl+N starts a new record, Esc cancels it through the action whose name holds "Neu".
    u.DBG_KettenKompKurbel->setFocus();
    QTest::keyClick(u.DBG_KettenKompKurbel, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(T.AQ, AQ_Neu);
    EXPECT_EQ(u.B_Anlegen->text(), u"Speichern"_s);
    Tippen(u.E_Baureihe, u"Trekking 9"_s);
    QTest::keyClick(u.E_Baureihe, Qt::Key_Escape);
    EXPECT_NE(T.AQ, AQ_Neu);
    EXPECT_EQ(u.B_Anlegen->text(), u"Neu"_s);
    EXPECT_EQ(Kurbeln().size(), 2);

    // Enter in the named quick-search edit searches.
    Tippen(u.E_Finden, u"Gravel"_s);
    QTest::keyClick(u.E_Finden, Qt::Key_Return);
    ASSERT_EQ(u.DBG_KettenKompKurbel->model()->rowCount(), 1);

    // Del on the focused list asks, then deletes the row.
    ZeileKlicken(f, u"KETTENKOMPKURBEL"_s, u"KTKKU_Baureihe"_s, u"Gravel 12"_s);
    ASSERT_EQ(u.E_Baureihe->text(), u"Gravel 12"_s);
    dialoge->answer(ui::DialogButton::Yes);
    QTest::keyClick(u.DBG_KettenKompKurbel, Qt::Key_Delete);
    EXPECT_EQ(Kurbeln(), QStringList{u"1|Rennrad 11|Straße|11"_s});
    EXPECT_EQ(Meldungen().size(), 1);
}

// A window that registers its tables by hand: the roles it states, kept by the engine; an action
// renamed afterwards keeps its role.
TEST_F(Aktionsrollen, HandRegistrierteTabellenBehaltenIhreGenanntenRollen)
{
    auto* f = new TF_Testfenster;
    f->Zeigen(false);
    Gezeigt(f);
    const auto& u = f->ui;
    const QList<std::pair<QAction*, TAktionsRolle>> Rollen = {
        {u.A_Neu, TAktionsRolle::Neu},
        {u.A_Suchen, TAktionsRolle::Suchen},
        {u.A_neu_Dialog, TAktionsRolle::Neu},
        {u.A_Abbrechen_Dialog, TAktionsRolle::Abbrechen}};
    for (const auto& [a, r] : Rollen)
        EXPECT_EQ(AktionsRolle(a), r) << a->objectName().toStdString();
    u.A_Neu->setObjectName(u"A_Kontakt_Anlegen"_s);
    EXPECT_EQ(AktionsRolle(u.A_Neu), TAktionsRolle::Neu);
    EXPECT_EQ(ActionMitRolle(f->AL(f->Kopf()), TAktionsRolle::Neu), u.A_Neu);
    // Its quick-search edit is the one its name gave as the table was registered.
    EXPECT_EQ(f->Kopf().Schnellsuche.isEmpty(), SchnellsuchEdit(f, u"KONTAKTE"_s) == nullptr);
}

// A list that belongs to no data window's table: the roles stated where it was built, also under
// names that hold the word of another role; an action whose role was not stated has none, its
// name notwithstanding, and a list state leaves it as it is.
TEST_F(Aktionsrollen, ListeOhneDatenfensterKenntNurGenannteRollen)
{
    QWidget Fenster;
    auto* AL = new ui::ActionList(u"AL_Werkzeug"_s, &Fenster);
    const auto Aktion = [&](const QString& Name, const QString& Text) {
        auto* a = new QAction(Text, AL);
        a->setObjectName(Name);
        return a;
    };
    QAction* Anlegen = Aktion(u"A_Werkzeug_Eins"_s, u"Neu"_s);
    QAction* Verwerfen = Aktion(u"A_Neu_Verwerfen"_s, u"Abbrechen"_s);
    QAction* Ohne = Aktion(u"A_Loeschen"_s, u"Löschen"_s);
    QAction* Drucken = Aktion(u"A_Drucken"_s, u"Drucken"_s);
    AktionsRolleFestlegen(Anlegen, TAktionsRolle::Neu);
    AktionsRolleFestlegen(Verwerfen, TAktionsRolle::Abbrechen);

    const struct {
        QAction* Action;
        std::optional<TAktionsRolle> Rolle;
    } Faelle[] = {{Anlegen, TAktionsRolle::Neu},
                  {Verwerfen, TAktionsRolle::Abbrechen},
                  {Ohne, std::nullopt},
                  {Drucken, std::nullopt},
                  {nullptr, std::nullopt}};
    for (const auto& c : Faelle)
        EXPECT_EQ(AktionsRolle(c.Action), c.Rolle) << (c.Action ? c.Action->objectName().toStdString() : "null");
    EXPECT_EQ(ActionMitRolle(AL, TAktionsRolle::Neu), Anlegen);
    EXPECT_EQ(ActionMitRolle(AL, TAktionsRolle::Abbrechen), Verwerfen);
    EXPECT_EQ(ActionMitRolle(AL, TAktionsRolle::Loeschen), nullptr);

    // Applying an edit state reaches the actions by their stated roles only: the unnamed one
    // keeps its caption.
    ActionListStatusSetzen(AL, AQ_Neu);
    EXPECT_EQ(Anlegen->text(), u"Speichern"_s);
    EXPECT_EQ(Ohne->text(), u"Löschen"_s);
}

} // namespace
} // namespace korv::test
