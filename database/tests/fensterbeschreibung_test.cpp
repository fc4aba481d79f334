// How a window's description turns into the bindings of its tables, without any widget: the
// control named after a field, the table's word in front, the lines that differ, key and audit
// fields bound to none, and the faults a description can hold; and the action names by role.
#include "core/Feldnamen.h"
#include "database/datenfenster/Fensterbeschreibung.h"

#include "core/Datenfelder.h"

#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

class Fensterbeschreibung : public ::testing::Test {
protected:
    void SetUp() override { FeldRecordsErzeugen(); }
};

// "field>control" per binding, "field>-" for one bound to no control.
QStringList Text(const QList<TFeldBindung>& Bindungen)
{
    QStringList l;
    for (const TFeldBindung& b : Bindungen)
        l << b.Feld + u">"_s + (b.Control.isEmpty() ? u"-"_s : b.Control);
    return l;
}

// A table's description, the controls of its form, the bindings expected ("field>control") and
// the number of faults.
struct TBindungsFall {
    const char* Name;
    TTabellenBeschreibung Tabelle;
    QStringList Controls;
    QStringList Bindungen;
    int Fehler;
};

void Pruefen(const TBindungsFall& f)
{
    const TBindungsErgebnis e = FeldBindungenAufloesen(f.Tabelle, f.Controls);
    EXPECT_EQ(Text(e.Bindungen), f.Bindungen) << f.Name;
    EXPECT_EQ(e.Fehler.size(), f.Fehler) << f.Name << ": " << e.Fehler.join(u"; "_s).toStdString();
}

} // namespace

TEST_F(Fensterbeschreibung, FelderFindenIhreControlsUndSchluesselUndStempelKeine)
{
    const TBindungsFall Faelle[] = {
        // Key and the four audit fields bound to none, in the dictionary's order; the name is
        // compared without case; a field with no control of its name stays unbound.
        {"Standardnamen",
         {.Tabelle = tabelle::DIALOG},
         {u"E_kurztext"_s, u"Cob_KommMittel"_s, u"E_Unbekannt"_s},
         {u"DLG_Kontakt_ID>-"_s, u"DLG_Zeile>-"_s, u"DLG_Kurztext>E_kurztext"_s, u"DLG_KommMittel>Cob_KommMittel"_s,
          u"DLG_created_DT>-"_s, u"DLG_created_User>-"_s, u"DLG_LastChange_DT>-"_s, u"DLG_LastChange_User>-"_s},
         0},
        // The table's word between kind and rest, and the rest alone, both count.
        {"Vorsatz",
         {.Tabelle = tabelle::KETTENKOMPKURBEL, .Vorsatz = u"Kurbel"_s},
         {u"E_KurbelBaureihe"_s, u"E_FuerRitzelAnzahl"_s, u"E_KetteBaureihe"_s, u"Name ohne Art"_s},
         {u"KTKKU_ID>-"_s, u"KTKKU_Baureihe>E_KurbelBaureihe"_s, u"KTKKU_FuerRitzelAnzahl>E_FuerRitzelAnzahl"_s},
         0},
        // A line wins over the name, may bind a key to a control, bind to none or leave out.
        {"Zeilen",
         {.Tabelle = tabelle::BLACKLISTMAIL,
          .Felder = {{.Feld = TFeldName(u"blm_mailadresse"), .Control = u"E_Mail"_s}}},
         {u"E_Mail"_s, u"E_Mailadresse"_s},
         {u"BLM_Mailadresse>E_Mail"_s},
         0},
        {"Auslassen und ohne Control",
         {.Tabelle = tabelle::KETTENKOMPKETTE,
          .Felder = {{.Feld = feld::KTKKT_Modell, .Auslassen = true}, {.Feld = feld::KTKKT_Zeile, .Auslassen = true}}},
         {u"E_Modell"_s},
         {u"KTKKT_Kurbel_ID>-"_s},
         0},
        // Two controls could stand for one field: neither is taken, the fault names the field.
        {"Zweideutig",
         {.Tabelle = tabelle::KETTENKOMPKASSETTE, .Vorsatz = u"Kassette"_s},
         {u"E_Modell"_s, u"Cob_KassetteModell"_s},
         {u"KTKKS_Kurbel_ID>-"_s, u"KTKKS_Zeile>-"_s},
         1},
        // A line naming a field the table lacks is a fault; the rest is still bound.
        {"Unbekanntes Feld",
         {.Tabelle = tabelle::KETTENKOMPKETTE, .Felder = {{.Feld = feld::KTKKS_Modell, .Control = u"E_X"_s}}},
         {u"E_Modell"_s},
         {u"KTKKT_Kurbel_ID>-"_s, u"KTKKT_Zeile>-"_s, u"KTKKT_Modell>E_Modell"_s},
         1},
        // A table the dictionary does not know has nothing to bind.
        {"Unbekannte Tabelle", {.Tabelle = TTabellenName(u"GIBTESNICHT")}, {u"E_Name"_s}, {}, 0},
    };
    for (const TBindungsFall& f : Faelle)
        Pruefen(f);
    const TBindungsErgebnis zweideutig = FeldBindungenAufloesen(Faelle[4].Tabelle, Faelle[4].Controls);
    ASSERT_EQ(zweideutig.Fehler.size(), 1);
    EXPECT_TRUE(zweideutig.Fehler[0].contains(u"KTKKS_Modell"_s)) << zweideutig.Fehler[0].toStdString();
}

// The audit fields are bound from the dictionary to the audit edits ("E" and the field's rest,
// the time also as "DateTime"): a head table's by their plain names, a line table's only with its
// words in front; an audit edit stands for no other field whose rest it ends in.
TEST_F(Fensterbeschreibung, StempelFelderFindenIhreEditsAusDemVerzeichnis)
{
    const QStringList kopfEdits{u"Ecreated_User"_s, u"Ecreated_datetime"_s, u"ELastChange_User"_s, u"ELastChange_DT"_s};
    const TBindungsFall Faelle[] = {
        {"Kopf",
         {.Tabelle = tabelle::DIALOG, .Kopf = true},
         kopfEdits,
         {u"DLG_Kontakt_ID>-"_s, u"DLG_Zeile>-"_s, u"DLG_created_DT>Ecreated_datetime"_s,
          u"DLG_created_User>Ecreated_User"_s, u"DLG_LastChange_DT>ELastChange_DT"_s,
          u"DLG_LastChange_User>ELastChange_User"_s},
         0},
        // The plain names are the head's: a line table without words of its own shows no stamp.
        {"Zeile ohne Vorsatz",
         {.Tabelle = tabelle::DIALOG},
         kopfEdits,
         {u"DLG_Kontakt_ID>-"_s, u"DLG_Zeile>-"_s, u"DLG_created_DT>-"_s, u"DLG_created_User>-"_s,
          u"DLG_LastChange_DT>-"_s, u"DLG_LastChange_User>-"_s},
         0},
        // With its words in front, compared without case; the head's plain edits are not its own.
        {"Zeile mit Vorsatz",
         {.Tabelle = tabelle::DIALOG, .StempelVorsatz = u"E_Dlg_"_s},
         kopfEdits + QStringList{u"e_dlg_ELASTCHANGE_user"_s, u"E_Dlg_ELastChange_DateTime"_s},
         {u"DLG_Kontakt_ID>-"_s, u"DLG_Zeile>-"_s, u"DLG_created_DT>-"_s, u"DLG_created_User>-"_s,
          u"DLG_LastChange_DT>E_Dlg_ELastChange_DateTime"_s, u"DLG_LastChange_User>e_dlg_ELASTCHANGE_user"_s},
         0},
        // "ELastChange_User" ends in the rest of the key USR_User: it is still only the stamp's
        // edit, so the key is bound to none instead of to two controls. A described line wins
        // over the audit edit.
        {"Stempel-Edit steht fuer kein anderes Feld",
         {.Tabelle = tabelle::BENUTZERRECHTE,
          .Kopf = true,
          .Felder = {{.Feld = feld::USR_Bereich, .Control = u"CobBereich"_s},
                     {.Feld = feld::USR_created_User, .Control = u"E_Angelegt"_s}}},
         kopfEdits + QStringList{u"CobBereich"_s, u"E_Angelegt"_s},
         {u"USR_User>-"_s, u"USR_Bereich>CobBereich"_s, u"USR_created_DT>Ecreated_datetime"_s,
          u"USR_created_User>E_Angelegt"_s, u"USR_LastChange_DT>ELastChange_DT"_s,
          u"USR_LastChange_User>ELastChange_User"_s},
         0},
        // Two spellings of one time's edit on the form: neither is taken, the fault names the field.
        {"Zwei Schreibweisen",
         {.Tabelle = tabelle::DIALOG, .Kopf = true},
         {u"Ecreated_DT"_s, u"Ecreated_DateTime"_s},
         {u"DLG_Kontakt_ID>-"_s, u"DLG_Zeile>-"_s, u"DLG_created_User>-"_s, u"DLG_LastChange_DT>-"_s,
          u"DLG_LastChange_User>-"_s},
         1},
        // A table without audit fields has no audit edits.
        {"Tabelle ohne Stempel",
         {.Tabelle = tabelle::KETTENKOMPKURBEL, .Kopf = true},
         kopfEdits,
         {u"KTKKU_ID>-"_s},
         0},
    };
    for (const TBindungsFall& f : Faelle)
        Pruefen(f);
}

// The builders add what every table of their kind has and keep what the description states.
TEST_F(Fensterbeschreibung, KopfUndZeilenTabelleErgaenzenDasUebliche)
{
    auto Aktionen = [](const TTabellenBeschreibung& t) {
        QStringList l;
        for (const TAktionsBeschreibung& a : t.Aktionen)
            l << a.Action + u"/"_s + a.Button;
        return l.join(u" "_s);
    };
    const QString ueblich = u"A_Neu/Bneu A_Aendern/Baendern A_Loeschen/Bloeschen A_Abbrechen/Babbrechen A_Suchen/Bsuchen"_s;
    const QList<TFeldBeschreibung> felder{{.Feld = feld::KTKKU_Gruppe, .Control = u"E_Gruppe"_s}};
    struct Fall {
        const char* Name;
        TTabellenBeschreibung Tabelle;
        bool Kopf;
        QString Aktionen;
    };
    const Fall Faelle[] = {
        {"Kopf", KopfTabelle({.Tabelle = tabelle::KETTENKOMPKURBEL, .FocusControl = u"E_Baureihe"_s, .Felder = felder}),
         true, ueblich},
        // A head that names its own actions keeps them.
        {"Kopf mit eigenen Aktionen",
         KopfTabelle({.Tabelle = tabelle::KETTENKOMPKURBEL,
                      .Aktionen = {{TAktionsRolle::Neu, u"A_Anlegen"_s, u"B_Anlegen"_s}},
                      .FocusControl = u"E_Baureihe"_s,
                      .Felder = felder}),
         true, u"A_Anlegen/B_Anlegen"_s},
        {"Kopf nach Muster",
         KopfTabelle(u"A_@@_Kurbel"_s, u"B_Kurbel_@@"_s,
                     {.Tabelle = tabelle::KETTENKOMPKURBEL, .FocusControl = u"E_Baureihe"_s, .Felder = felder}),
         true,
         u"A_Neu_Kurbel/B_Kurbel_Neu A_Aendern_Kurbel/B_Kurbel_Aendern A_Loeschen_Kurbel/B_Kurbel_Loeschen "
         u"A_Abbrechen_Kurbel/B_Kurbel_Abbrechen A_Suchen_Kurbel/B_Kurbel_Suchen"_s},
        // A line has no search, even when the description called it a head.
        {"Zeile",
         ZeilenTabelle(u"A_Kassette_@@"_s, QString(),
                       {.Tabelle = tabelle::KETTENKOMPKURBEL, .Kopf = true, .FocusControl = u"E_Baureihe"_s, .Felder = felder}),
         false,
         u"A_Kassette_Neu/ A_Kassette_Aendern/ A_Kassette_Loeschen/ A_Kassette_Abbrechen/"_s},
        // Without a pattern a line keeps the actions it names one by one, without search.
        {"Zeile mit eigenen Aktionen",
         ZeilenTabelle(QString(), QString(),
                       {.Tabelle = tabelle::KETTENKOMPKURBEL,
                        .Aktionen = {{TAktionsRolle::Neu, u"A_neu_Arbeit"_s, u"BzeileNeu"_s},
                                     {TAktionsRolle::Loeschen, u"A_Loeschen_Arbeit"_s, u"BzeileLoeschen"_s}},
                        .FocusControl = u"E_Baureihe"_s,
                        .Felder = felder}),
         false, u"A_neu_Arbeit/BzeileNeu A_Loeschen_Arbeit/BzeileLoeschen"_s},
        // Actions and buttons named by the line's word.
        {"Zeile nach Wort",
         ZeilenTabelle(u"Kette"_s,
                       {.Tabelle = tabelle::KETTENKOMPKURBEL, .FocusControl = u"E_Baureihe"_s, .Felder = felder}),
         false,
         u"A_Kette_Neu/B_Kette_Neu A_Kette_Aendern/B_Kette_Aendern A_Kette_Loeschen/B_Kette_Loeschen "
         u"A_Kette_Abbrechen/B_Kette_Abbrechen"_s},
    };
    for (const Fall& f : Faelle) {
        EXPECT_EQ(f.Tabelle.Kopf, f.Kopf) << f.Name;
        EXPECT_EQ(Aktionen(f.Tabelle), f.Aktionen) << f.Name;
        // What the description stated is kept as it was.
        EXPECT_EQ(f.Tabelle.Tabelle, u"KETTENKOMPKURBEL"_s) << f.Name;
        EXPECT_EQ(f.Tabelle.FocusControl, u"E_Baureihe"_s) << f.Name;
        ASSERT_EQ(f.Tabelle.Felder.size(), 1) << f.Name;
        EXPECT_EQ(f.Tabelle.Felder[0].Control, u"E_Gruppe"_s) << f.Name;
    }
}

TEST_F(Fensterbeschreibung, AktionenNachRolleUndMuster)
{
    auto Text = [](const QList<TAktionsBeschreibung>& l) {
        QStringList t;
        for (const TAktionsBeschreibung& a : l)
            t << RollenWort(a.Rolle) + u":"_s + a.Action + u"/"_s + a.Button;
        return t;
    };
    EXPECT_EQ(Text(KopfAktionen()),
              (QStringList{u"Neu:A_Neu/Bneu"_s, u"Aendern:A_Aendern/Baendern"_s, u"Loeschen:A_Loeschen/Bloeschen"_s,
                           u"Abbrechen:A_Abbrechen/Babbrechen"_s, u"Suchen:A_Suchen/Bsuchen"_s}));
    // A line table has no search; a list without buttons names none.
    EXPECT_EQ(Text(AktionenNachMuster(u"A_Kette_@@"_s, u"B_Kette_@@"_s, false)),
              (QStringList{u"Neu:A_Kette_Neu/B_Kette_Neu"_s, u"Aendern:A_Kette_Aendern/B_Kette_Aendern"_s,
                           u"Loeschen:A_Kette_Loeschen/B_Kette_Loeschen"_s,
                           u"Abbrechen:A_Kette_Abbrechen/B_Kette_Abbrechen"_s}));
    EXPECT_EQ(Text(AktionenNachMuster(u"A_@@_Naben"_s, QString(), true)).last(), u"Suchen:A_Suchen_Naben/"_s);
}

// Every name a description gives beside its bound fields resolves against the dictionary: one
// misspelt name is one line naming the table and the name, and a right one is none.
TEST_F(Fensterbeschreibung, UnbekannteNamenDerBeschreibungWerdenGenannt)
{
    // A name of the table's own row is looked up in that table; a computed column counts as one.
    auto Tabelle = [](TTabellenBeschreibung t) {
        TFensterBeschreibung b;
        b.Tabellen = {KopfTabelle(std::move(t))};
        return b;
    };
    const TRechenfeld Tag{.Feld = u"WSO_Tag_Text"_s, .TagVon = feld::WSO_ID};
    struct {
        const char* Name;
        TFensterBeschreibung Beschreibung;
        QStringList Fehler;
    } const Faelle[] = {
        {"alles bekannt",
         Tabelle({.Tabelle = tabelle::WSOBJEKTE, .Felder = {{.Feld = feld::WSO_ID, .LookupKey = feld::KT_ID}},
                  .Rechenfelder = {Tag}}),
         {}},
        {"Tabelle", Tabelle({.Tabelle = TTabellenName(u"WSOBJEKTEN")}), {u"Tabelle WSOBJEKTEN ist nicht definiert"_s}},
        {"Tag eines Rechenfelds",
         Tabelle({.Tabelle = tabelle::WSOBJEKTE, .Rechenfelder = {{.Feld = u"X"_s, .TagVon = TFeldName(u"WSO_Datum")}}}),
         {u"WSOBJEKTE: Feld WSO_Datum ist nicht definiert"_s}},
        {"Name eines Rechenfelds",
         Tabelle({.Tabelle = tabelle::WSOBJEKTE,
                  .Rechenfelder = {{.Feld = u"X"_s, .NameVon = feld::WSO_ID, .NameSchluessel = TFeldName(u"KT_IDD"),
                                    .NameErgebnis = feld::KT_Name}}}),
         {u"WSOBJEKTE: Feld KT_IDD ist nicht definiert"_s}},
        {"Lookup", Tabelle({.Tabelle = tabelle::WSOBJEKTE, .Felder = {{.Feld = feld::WSO_ID, .LookupResult = TFeldName(u"KT_Nmae")}}}),
         {u"WSOBJEKTE: Feld KT_Nmae ist nicht definiert"_s}},
        {"verborgene Spalte",
         [&] {
             TFensterBeschreibung b = Tabelle({.Tabelle = tabelle::WSOBJEKTE});
             b.Verbergen = {{.Spalten = {u"WSO_Netto"_s}}};
             return b;
         }(),
         {u"Spalte WSO_Netto ist nicht definiert"_s}},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(UnbekannteFeldnamen(f.Beschreibung), f.Fehler) << f.Name;
}
