// The lookup routines over the real contacts and suppliers tables: the rows each kind of lookup
// lists for its filters and the typed text, what reaches the calling controls after "OK", "0"
// and cancel, hostile typed values, and the lookups that a bound control's record defines.
#include "shell/dialoge/Lookup.h"
#include "controls/FensterRegister.h"
#include "shell/tests/lookup_fixture.h"

#include "tests/support/Eintippen.h"
#include "tests/support/HostileValues.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class LookupRoutinenTest : public LookupTest {
protected:
    // The suppliers with their contact's name and town, joined and filtered.
    static TxFelderLookupParameter Lieferanten(const QString& OrtFilter)
    {
        TxFelderLookupParameter P;
        P.LookupFeld = u"LFT_Kontakt_ID"_s;
        P.Anzeigefelder = {u"LFT_Kurzname"_s, u"KT_Name"_s, u"KT_Ort"_s};
        P.JoinFeld1 = u"LFT_Kontakt_ID"_s;
        P.JoinFeld2 = u"KT_ID"_s;
        P.SortFeld1 = u"LFT_Kontakt_ID"_s;
        P.Filter = {{u"KT_Ort"_s, OrtFilter, {}}};
        return P;
    }
    static QStringList Erwartet(std::function<bool(int)> Passt, std::function<QString(int)> Wert)
    {
        QStringList l;
        for (int i = 1; i <= Kontakte; ++i)
            if (Passt(i))
                l << Wert(i);
        return l;
    }
    static int KontaktAnzahl()
    {
        data::Dataset q(&db().connection());
        q.setSql(u"SELECT COUNT(*) FROM \"KONTAKTE\""_s);
        q.open();
        return q.field(0)->asInteger();
    }
};

TEST_F(LookupRoutinenTest, JoinedLookupWithFilterReturnsTheChosenRow)
{
    // Suppliers 5..30 in steps of five; those in Celle (i % 3 == 2) are 5, 20.
    const QStringList Celle = Erwartet([](int i) { return i % 5 == 0 && i % 3 == 2; },
                                       [](int i) { return QString::number(i); });
    ASSERT_EQ(Celle, (QStringList{u"5"_s, u"20"_s}));

    struct Fall {
        const char* Name;
        const char* Knopf;
        int Code;
        QString Ziel;
    };
    for (const Fall& f : {Fall{"OK", "BallesUebernehmen", 2, u"20"_s}, Fall{"0", "B_Leer", 1, QString()},
                         Fall{"Abbrechen", "Babbrechen", 0, u"alt"_s}}) {
        SCOPED_TRACE(f.Name);
        edit->setText(u"egal"_s);
        ziel->setText(u"alt"_s);
        Bedienen([&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), u"Suche nach Kontakt ID   Filter: Ort  "_s);
            EXPECT_EQ(Spalte(d, u"LFT_Kontakt_ID"_s), Celle);
            EXPECT_EQ(Spalte(d, u"KT_Name"_s), (QStringList{Name(5), Name(20)}));
            EXPECT_EQ(Spalte(d, u"LFT_Kurzname"_s), (QStringList{u"Lief5"_s, u"Lief20"_s}));
            ZeileKlicken(d, 1);
            Knopf(d, f.Knopf);
        });
        EXPECT_EQ(xFelderLookup(edit, ziel, Lieferanten(u"cel"_s)), f.Code);
        EXPECT_EQ(ziel->text(), f.Ziel);
        EXPECT_EQ(edit->text(), u"egal"_s); // the typed text is neither used nor changed
        if (f.Code == 2) {
            EXPECT_EQ(LookupStand.LookupErgebnisDatensatz.Wert(u"KT_Ort"_s).toString(), u"Celle"_s);
        }
    }
    EXPECT_EQ(schritteGelaufen, 3);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // Without a calling control nothing is shown.
    EXPECT_EQ(xFelderLookup(nullptr, ziel, Lieferanten(u"cel"_s)), 0);
}

TEST_F(LookupRoutinenTest, TypedTextNarrowsOnlyASingleColumnLookup)
{
    struct Fall {
        const char* Name;
        QString Getippt;
        bool AlleWerte;
        QStringList Spalten;
        QStringList Erwartet;
    };
    const QStringList AlleOrte = {u"Aachen"_s, u"Bremen"_s, u"Celle"_s};
    const QList<Fall> Faelle = {
        {"enthält, ohne Gross/Klein", u"CHE"_s, false, {u"KT_Ort"_s}, {u"Aachen"_s}},
        {"alle Werte trotz Text", u"CHE"_s, true, {u"KT_Ort"_s}, AlleOrte},
        {"mehrere Spalten: Text ohne Wirkung", u"CHE"_s, false, {u"KT_Ort"_s, u"KT_Vorname"_s, u"KT_Name"_s},
         QStringList()},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        edit->setText(f.Getippt);
        QStringList Gezeigt;
        Bedienen([&](QDialog* d) {
            Gezeigt = Spalte(d, u"KT_Ort"_s);
            Knopf(d, "Babbrechen");
        });
        TxFelderLookupParameter P;
        P.LookupFeld = u"KT_Ort"_s;
        P.Anzeigefelder = f.Spalten;
        P.AlleWerteZeigen = f.AlleWerte;
        xFelderLookup(edit, nullptr, P);
        if (f.Spalten.size() == 1) {
            EXPECT_EQ(Gezeigt, f.Erwartet);
        } else {
            EXPECT_EQ(Gezeigt.size(), Kontakte); // every contact, the text ignored
        }
    }
    // EditLookup with all values lists every non-empty value once: the billing towns are empty
    // (or NULL) but for Rostock.
    edit->setText(u"xyz"_s);
    Bedienen([&](QDialog* d) {
        EXPECT_EQ(Spalte(d, u"KT_Rg_Ort"_s), QStringList{u"Rostock"_s});
        ZeileKlicken(d, 0);
        Knopf(d, "BallesUebernehmen");
    });
    EXPECT_TRUE(EditLookup(edit, u"KT_Rg_Ort"_s, true));
    EXPECT_EQ(edit->text(), u"Rostock"_s);
    EXPECT_EQ(schritteGelaufen, 4);
}

TEST_F(LookupRoutinenTest, FilterWithFurtherColumnsAndOrGroups)
{
    // "rostock" stands in KT_Rg_Ort only: found through the further column.
    TxFelderLookupParameter P;
    P.LookupFeld = u"KT_ID"_s;
    P.Anzeigefelder = {u"KT_Name"_s, u"KT_Ort"_s};
    P.SortFeld1 = u"KT_ID"_s;
    P.Filter = {{u"KT_Ort"_s, u"rostock"_s, {u"KT_Vorname"_s, u"KT_Rg_Ort"_s}}};
    Bedienen([](QDialog* d) {
        EXPECT_EQ(Spalte(d, u"KT_ID"_s), (QStringList{u"10"_s, u"20"_s, u"30"_s}));
        Knopf(d, "Babbrechen");
    });
    xFelderLookup(edit, nullptr, P);

    // On an integer field the value is compared with "=" in that field alone.
    P.Filter = {{u"KT_ID"_s, u"2"_s, {u"KT_Name"_s}}};
    Bedienen([](QDialog* d) {
        EXPECT_EQ(Spalte(d, u"KT_ID"_s), QStringList{u"2"_s});
        Knopf(d, "Babbrechen");
    });
    xFelderLookup(edit, nullptr, P);

    // Or-groups: the values stop at the first empty one.
    TxFelderLookupOderParameter O;
    O.LookupFeld = u"KT_ID"_s;
    O.Anzeigefelder = {u"KT_Name"_s};
    O.SortFeld1 = u"KT_ID"_s;
    O.Gruppen = {{u"KT_Name"_s, {u"name0"_s, QString(), u"Name1"_s}}, {u"KT_Ort"_s, {u"bremen"_s, u"AACHEN"_s}}};
    Bedienen([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), u"Suche nach ID   Filter: Name  Ort  "_s);
        // Name01..Name09 in Bremen or Aachen; "Name1" after the empty value is not used.
        EXPECT_EQ(Spalte(d, u"KT_ID"_s), (QStringList{u"1"_s, u"3"_s, u"4"_s, u"6"_s, u"7"_s, u"9"_s}));
        EXPECT_EQ(Dialog(d)->FDQsuchergebnis->recNo(), 1);
        ZeileKlicken(d, 0);
        Knopf(d, "BallesUebernehmen");
    });
    EXPECT_EQ(xFelderLookupOder(edit, ziel, O), 2);
    EXPECT_EQ(ziel->text(), u"1"_s);
    EXPECT_EQ(schritteGelaufen, 3);
}

// Typed values reach the database as values: each hostile text finds exactly the contacts whose
// name contains it, and no statement does anything else.
TEST_F(LookupRoutinenTest, HostileTypedValuesAreSearchedAsText)
{
    QStringList a;
    int id = 1000;
    for (const QString& t : HostileTexts)
        a << u"INSERT INTO \"KONTAKTE\" (\"KT_ID\", \"KT_Name\") VALUES (%1, %2)"_s.arg(++id).arg(WertQuoten(t));
    db().exec(a);
    const int Vorher = KontaktAnzahl();
    QStringList Namen;
    for (int i = 1; i <= Kontakte; ++i)
        Namen << Name(i);
    Namen += HostileTexts;
    for (const QString& t : HostileTexts) {
        SCOPED_TRACE(t.toStdString());
        QStringList Gefunden;
        Bedienen([&](QDialog* d) {
            Gefunden = Spalte(d, u"KT_Name"_s);
            Knopf(d, "Babbrechen");
        });
        edit->setText(t);
        EXPECT_FALSE(EditLookup(edit, u"KT_Name"_s, false));
        QStringList Erwartet;
        for (const QString& n : Namen)
            if (n.contains(t, Qt::CaseInsensitive))
                Erwartet << n;
        Gefunden.sort();
        Erwartet.sort();
        EXPECT_EQ(Gefunden, Erwartet);
        EXPECT_EQ(edit->text(), t);

        // The same text as a filter value of another lookup.
        Bedienen([&](QDialog* d) {
            Gefunden = Spalte(d, u"KT_Name"_s);
            Knopf(d, "Babbrechen");
        });
        TxFelderLookupParameter P;
        P.LookupFeld = u"KT_ID"_s;
        P.Anzeigefelder = {u"KT_Name"_s, u"KT_Ort"_s};
        P.Filter = {{u"KT_Name"_s, t, {u"KT_Vorname"_s}}};
        xFelderLookup(edit, nullptr, P);
        Gefunden.sort();
        EXPECT_EQ(Gefunden, Erwartet);
    }
    EXPECT_EQ(KontaktAnzahl(), Vorher);
    db().exec(u"DELETE FROM \"KONTAKTE\" WHERE \"KT_ID\" > 1000"_s);
    EXPECT_TRUE(Meldungen().isEmpty());
}

// "Straße", "Größe", "ł" and "€", typed in any case into the calling edit or handed over as a
// filter value, are found by every kind of lookup: the database folds the value as it folds the
// column.
TEST_F(LookupRoutinenTest, LettersFoldedByTheDatabaseAreFoundInAnyCase)
{
    QStringList a;
    for (int i = 0; i < CaseTexts.size(); ++i)
        a << u"INSERT INTO \"KONTAKTE\" (\"KT_ID\", \"KT_Name\", \"KT_Vorname\", \"KT_Ort\") VALUES (%1, %2, 'x', 'Bremen')"_s
                 .arg(2001 + i)
                 .arg(WertQuoten(CaseTexts[i].stored));
    db().exec(a);
    const auto Tippen = [this](const QString& t) {
        edit->setFocus();
        edit->clear();
        TextEintippen(edit, t);
    };
    int Dialoge = 0;
    for (int i = 0; i < CaseTexts.size(); ++i) {
        const QString Gespeichert = CaseTexts[i].stored;
        const QString Id = QString::number(2001 + i);
        for (const QString& t : CaseTexts[i].typed) {
            SCOPED_TRACE(t.toStdString());
            QStringList Gefunden;
            const auto Lesen = [&](const QString& Feld) {
                return [&Gefunden, Feld](QDialog* d) {
                    Gefunden = Spalte(d, Feld);
                    Knopf(d, "Babbrechen");
                };
            };

            // The values of one field, narrowed by the typed text.
            Tippen(t);
            Bedienen(Lesen(u"KT_Name"_s));
            EditLookup(edit, u"KT_Name"_s, false);
            EXPECT_EQ(Gefunden, QStringList{Gespeichert});
            EXPECT_EQ(edit->text(), t);

            // A filter value, alone and with further columns in which it may stand.
            Bedienen(Lesen(u"KT_Name"_s));
            EditLookupMitFilter(edit, u"KT_Name"_s, u"KT_Name"_s, t, false);
            EXPECT_EQ(Gefunden, QStringList{Gespeichert});
            TxFelderLookupParameter P;
            P.LookupFeld = u"KT_ID"_s;
            P.Anzeigefelder = {u"KT_Name"_s, u"KT_Ort"_s};
            P.Filter = {{u"KT_Vorname"_s, t, {u"KT_Ort"_s, u"KT_Name"_s}}};
            Bedienen(Lesen(u"KT_ID"_s));
            xFelderLookup(edit, nullptr, P);
            EXPECT_EQ(Gefunden, QStringList{Id});

            // Or-groups: the value as the second alternative.
            TxFelderLookupOderParameter O;
            O.LookupFeld = u"KT_ID"_s;
            O.Anzeigefelder = {u"KT_Name"_s};
            O.Gruppen = {{u"KT_Name"_s, {u"gibt es nicht"_s, t}}};
            Bedienen(Lesen(u"KT_ID"_s));
            xFelderLookupOder(edit, nullptr, O);
            EXPECT_EQ(Gefunden, QStringList{Id});

            // The key lookup, narrowed by the text typed into its edit.
            Tippen(t);
            TLookupDialogParameter D;
            D.LookupFeld = u"KT_ID"_s;
            D.Anzeigefelder = {u"KT_Name"_s};
            D.FilterFeld1 = u"KT_Name"_s;
            D.FilterWert1 = u"wird ersetzt"_s;
            Bedienen(Lesen(u"KT_ID"_s));
            QVariant Ergebnis;
            LookupDialogZeigen(edit, D, Ergebnis);
            EXPECT_EQ(Gefunden, QStringList{Id});
            Dialoge += 5;
        }
    }
    EXPECT_EQ(schritteGelaufen, Dialoge);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();
    db().exec(u"DELETE FROM \"KONTAKTE\" WHERE \"KT_ID\" > 2000"_s);
}

TEST_F(LookupRoutinenTest, LookupDialogHandsBackTheKey)
{
    TLookupDialogParameter P;
    P.LookupFeld = u"KT_ID"_s;
    P.Anzeigefelder = {u"KT_Name"_s};
    P.FilterFeld1 = u"KT_Name"_s;
    P.FilterWert1 = u"Name2"_s;
    P.ErsteSpalteVerbergen = true;
    struct Fall {
        const char* Name;
        const char* Knopf;
        QVariant Erwartet;
    };
    for (const Fall& f : {Fall{"OK", "BallesUebernehmen", 20}, Fall{"0", "B_Leer", QString()},
                         Fall{"Abbrechen", "Babbrechen", SQLNull()}}) {
        SCOPED_TRACE(f.Name);
        edit->setText(u"unverändert"_s);
        Bedienen([&](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), u"Suchergebnis"_s);
            EXPECT_EQ(Grid(d)->columnWidth(0), 0);
            EXPECT_EQ(Spalte(d, u"KT_ID"_s).size(), 10); // Name20 .. Name29
            Dialog(d)->FDQsuchergebnis->first();
            ZeileKlicken(d, 0);
            Knopf(d, f.Knopf);
        });
        QVariant Ergebnis;
        LookupDialogZeigen(edit, P, Ergebnis);
        EXPECT_EQ(IstSQLNull(Ergebnis), IstSQLNull(f.Erwartet));
        if (!IstSQLNull(f.Erwartet)) {
            EXPECT_EQ(Ergebnis.toString(), f.Erwartet.toString());
        }
        EXPECT_EQ(edit->text(), u"unverändert"_s); // no edit is written
    }
    EXPECT_EQ(schritteGelaufen, 3);
}

TEST_F(LookupRoutinenTest, ReadyStatementLookup)
{
    // Nothing to run or no edit: no dialog.
    EXPECT_EQ(LookupMitSQLZeigen(edit, u"KT_ID"_s, u"  "_s), 0);
    EXPECT_EQ(LookupMitSQLZeigen(nullptr, u"KT_ID"_s, u"SELECT 1 FROM RDB$DATABASE"_s), 0);

    edit->setText(u"alt"_s);
    Bedienen([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), u"Suchergebnis"_s);
        EXPECT_EQ(Spalte(d, u"KT_ID"_s), (QStringList{u"28"_s, u"29"_s, u"30"_s}));
        ZeileKlicken(d, 1);
        Knopf(d, "BallesUebernehmen");
    });
    EXPECT_EQ(LookupMitSQLZeigen(edit, u"KT_ID"_s,
                                 uR"(SELECT "KT_ID", "KT_Name" FROM "KONTAKTE" WHERE "KT_ID" BETWEEN 28 AND 30 ORDER BY 1)"_s),
              2);
    EXPECT_EQ(edit->text(), u"29"_s);

    // A statement the database refuses is shown, and the lookup ends as cancelled.
    EXPECT_EQ(LookupMitSQLZeigen(edit, u"KT_ID"_s, uR"(SELECT "GIBTESNICHT" FROM "KONTAKTE")"_s), 0);
    EXPECT_EQ(edit->text(), u"29"_s);
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_EQ(FensterRegister::Offen<TFsuchergebnis>(), nullptr);
    EXPECT_EQ(schritteGelaufen, 1);
}

TEST_F(LookupRoutinenTest, BoundControlLookups)
{
    // The edit shows the name of the contact it holds; the list offers the keys with the names.
    TDatContRecArray Recs(1);
    TDatControlRec r;
    r.Tabelle = u"KONTAKTE"_s;
    r.FeldName = u"KT_ID"_s;
    r.EditCtrl = u"E_Wert"_s;
    r.Controltyp = TControltyp::e;
    r.Lookup_FeldKey = u"KT_ID"_s;
    r.Lookup_FeldResult = u"KT_Name"_s;
    r.Wert = 3;
    Recs << r;

    edit->setText(Name(3));
    edit->setText(u"Name1"_s); // typed by the user
    edit->setModified(true);
    Bedienen([](QDialog* d) {
        EXPECT_EQ(Spalte(d, u"KT_ID"_s).size(), 10); // Name10 .. Name19
        QStringList Namen = Spalte(d, u"KT_Name"_s);
        Namen.sort();
        EXPECT_EQ(Namen.value(0), u"Name10"_s);
        ZeileKlicken(d, 0);
        Knopf(d, "BallesUebernehmen");
    });
    EXPECT_TRUE(LookupZuControl(edit, Recs));
    const QString Gewaehlt = edit->text();
    EXPECT_TRUE(Gewaehlt.startsWith(u"Name1"_s)) << Gewaehlt.toStdString();

    // Cancel: nothing changes.
    Bedienen([](QDialog* d) { Knopf(d, "Babbrechen"); });
    EXPECT_FALSE(LookupZuControl(edit, Recs));
    EXPECT_EQ(edit->text(), Gewaehlt);

    // Half a definition is a program error, named by the control.
    Recs[1].Lookup_FeldResult.clear();
    EXPECT_FALSE(LookupZuControl(edit, Recs));
    EXPECT_EQ(Meldungen(),
              QStringList{u"Programmfehler. Diese Meldung sollten Sie nie sehen. Bitte informieren Sie den "
                          "Entwickler.\r\nInterne Meldung: Bei Control E_Wert fehlt die Definition eines "
                          "Lookupfeldes."_s});
    EXPECT_EQ(schritteGelaufen, 2);
}

} // namespace
} // namespace korv::test
