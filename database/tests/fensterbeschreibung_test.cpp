// How a window's description turns into the bindings of its tables, without any widget: the
// control named after a field, the table's word in front, the lines that differ, key and audit
// fields bound to none, and the faults a description can hold; and the action names by role.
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

} // namespace

TEST_F(Fensterbeschreibung, FelderFindenIhreControlsUndSchluesselUndStempelKeine)
{
    struct Fall {
        const char* Name;
        TTabellenBeschreibung Tabelle;
        QStringList Controls;
        QStringList Bindungen;
        int Fehler;
    };
    const Fall Faelle[] = {
        // Key and the four audit fields bound to none, in the dictionary's order; the name is
        // compared without case; a field with no control of its name stays unbound.
        {"Standardnamen",
         {.Tabelle = u"DIALOG"_s},
         {u"E_kurztext"_s, u"Cob_KommMittel"_s, u"E_Unbekannt"_s},
         {u"DLG_Kontakt_ID>-"_s, u"DLG_Zeile>-"_s, u"DLG_Kurztext>E_kurztext"_s, u"DLG_KommMittel>Cob_KommMittel"_s,
          u"DLG_created_DT>-"_s, u"DLG_created_User>-"_s, u"DLG_LastChange_DT>-"_s, u"DLG_LastChange_User>-"_s},
         0},
        // The table's word between kind and rest, and the rest alone, both count.
        {"Vorsatz",
         {.Tabelle = u"KETTENKOMPKURBEL"_s, .Vorsatz = u"Kurbel"_s},
         {u"E_KurbelBaureihe"_s, u"E_FuerRitzelAnzahl"_s, u"E_KetteBaureihe"_s, u"Name ohne Art"_s},
         {u"KTKKU_ID>-"_s, u"KTKKU_Baureihe>E_KurbelBaureihe"_s, u"KTKKU_FuerRitzelAnzahl>E_FuerRitzelAnzahl"_s},
         0},
        // A line wins over the name, may bind a key to a control, bind to none or leave out.
        {"Zeilen",
         {.Tabelle = u"BLACKLISTMAIL"_s,
          .Felder = {{.Feld = u"blm_mailadresse"_s, .Control = u"E_Mail"_s}}},
         {u"E_Mail"_s, u"E_Mailadresse"_s},
         {u"BLM_Mailadresse>E_Mail"_s},
         0},
        {"Auslassen und ohne Control",
         {.Tabelle = u"KETTENKOMPKETTE"_s,
          .Felder = {{.Feld = u"KTKKT_Modell"_s, .Auslassen = true}, {.Feld = u"KTKKT_Zeile"_s, .Auslassen = true}}},
         {u"E_Modell"_s},
         {u"KTKKT_Kurbel_ID>-"_s},
         0},
        // Two controls could stand for one field: neither is taken, the fault names the field.
        {"Zweideutig",
         {.Tabelle = u"KETTENKOMPKASSETTE"_s, .Vorsatz = u"Kassette"_s},
         {u"E_Modell"_s, u"Cob_KassetteModell"_s},
         {u"KTKKS_Kurbel_ID>-"_s, u"KTKKS_Zeile>-"_s},
         1},
        // A line naming a field the table lacks is a fault; the rest is still bound.
        {"Unbekanntes Feld",
         {.Tabelle = u"KETTENKOMPKETTE"_s, .Felder = {{.Feld = u"KTKKS_Modell"_s, .Control = u"E_X"_s}}},
         {u"E_Modell"_s},
         {u"KTKKT_Kurbel_ID>-"_s, u"KTKKT_Zeile>-"_s, u"KTKKT_Modell>E_Modell"_s},
         1},
        // A table the dictionary does not know has nothing to bind.
        {"Unbekannte Tabelle", {.Tabelle = u"GIBTESNICHT"_s}, {u"E_Name"_s}, {}, 0},
    };
    for (const Fall& f : Faelle) {
        const TBindungsErgebnis e = FeldBindungenAufloesen(f.Tabelle, f.Controls);
        EXPECT_EQ(Text(e.Bindungen), f.Bindungen) << f.Name;
        EXPECT_EQ(e.Fehler.size(), f.Fehler) << f.Name << ": " << e.Fehler.join(u"; "_s).toStdString();
    }
    const TBindungsErgebnis zweideutig = FeldBindungenAufloesen(Faelle[4].Tabelle, Faelle[4].Controls);
    ASSERT_EQ(zweideutig.Fehler.size(), 1);
    EXPECT_TRUE(zweideutig.Fehler[0].contains(u"KTKKS_Modell"_s)) << zweideutig.Fehler[0].toStdString();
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
