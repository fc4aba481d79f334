#include "database/sql/LookupSQL.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLeditor.h"

namespace korv {

namespace {

bool LeerLookupSQL(const QString& t) { return TextTrimmen(t).isEmpty(); }

bool IstText(const QString& FeldLookupSQL)
{
    // A field the dictionary lacks has the type x, so it counts as not text.
    const Tdatentyp t = DatentypZuFeld(FeldLookupSQL);
    return t == Tdatentyp::s || t == Tdatentyp::m;
}

void TabelleDesFeldes(TSQL_Select& S, const QString& FeldLookupSQL)
{
    const QString T = TabelleZuFeld(FeldLookupSQL);
    if (!T.isEmpty())
        S.AddTable(T);
}

// A text field holds a value: "> ''" leaves out both NULL and the empty text (trailing blanks do
// not count in the comparison), where "<>" of the builder would keep the NULL rows.
const QString NichtLeer = QStringLiteral(">");

// The display columns, without empty names, the lookup field and repeats.
QStringList Spalten(const QString& LookupFeld, const QStringList& Anzeigefelder, int Max)
{
    QStringList Ergebnis;
    for (int i = 0; i < Anzeigefelder.size() && i < Max; ++i) {
        const QString F = TextTrimmen(Anzeigefelder[i]);
        if (F.isEmpty() || TextGleich(F, LookupFeld))
            continue;
        bool Schon = false;
        for (const QString& e : Ergebnis)
            Schon = Schon || TextGleich(e, F);
        if (!Schon)
            Ergebnis << F;
    }
    return Ergebnis;
}

QString FeldLookupSQL(const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); }

// The lookup field first, then the display fields given, or every other field of its table when
// none is given. Answers the first display field (empty when none was given).
QString LookupSpaltenSetzen(TSQL_Select& S, const QString& LF, const QStringList& Anzeigefelder)
{
    S.AddFeld(LF);
    const QString Anzeige1 = TextTrimmen(FeldLookupSQL(Anzeigefelder, 0));
    if (Anzeige1.isEmpty()) {
        QStringList Alle;
        FelderDerTabelle(TabelleZuFeld(LF), Alle);
        for (const QString& f : Alle)
            if (!TextGleich(f, LF))
                S.AddFeld(f);
    } else {
        for (const QString& f : Spalten(LF, Anzeigefelder, LookupMaxAnzeigefelder))
            S.AddFeld(f);
    }
    return Anzeige1;
}

} // namespace

void SuchbegriffBedingung(TSQL_Select& S, const QString& FeldLookupSQL, const QString& Wert, bool AlleWerte,
                          bool GenauGleich, const QStringList& OderFelder)
{
    if (LeerLookupSQL(FeldLookupSQL) || LeerLookupSQL(Wert))
        return;
    QStringList O;
    for (const QString& f : OderFelder)
        if (!LeerLookupSQL(f))
            O << TextTrimmen(f);
    const QString F = TextTrimmen(FeldLookupSQL);
    if (AlleWerte) {
        if (!IstText(F)) {
            TabelleDesFeldes(S, F);
            return;
        }
        if (O.isEmpty())
            S.AddWhere(F, QString(), NichtLeer);
        else
            for (const QString& o : O)
                S.AddWhereOder(F, QString(), NichtLeer, o, QString(), NichtLeer);
        return;
    }
    if (!IstText(F) || GenauGleich) {
        S.AddWhere(F, Wert, QStringLiteral("="));
        return;
    }
    if (O.isEmpty()) {
        S.AddWhere(F, Wert, QStringLiteral("LIKE"));
        return;
    }
    while (O.size() < 3)
        O << QString();
    if (O[1].isEmpty())
        S.AddWhere_InSpalte1Oder2(Wert, F, O[0], QStringLiteral("LIKE"));
    else if (O[2].isEmpty())
        S.AddWhere_InSpalte1Oder2Oder3(Wert, F, O[0], O[1], QStringLiteral("LIKE"));
    else
        S.AddWhere_InSpalte1Oder2Oder3Oder4(Wert, F, O[0], O[1], O[2], QStringLiteral("LIKE"));
}

QString xFelderLookupTitel(const TxFelderLookupParameter& P)
{
    QString T = QStringLiteral("Suche nach ");
    if (!LeerLookupSQL(P.LookupFeld))
        T += AnzeigeNameZuFeld(TextTrimmen(P.LookupFeld));
    QString Filter;
    for (int k = 0; k < P.Filter.size() && k < LookupFilterImTitel; ++k)
        if (!LeerLookupSQL(P.Filter[k].Wert))
            Filter += AnzeigeNameZuFeld(TextTrimmen(P.Filter[k].Feld)) + QStringLiteral("  ");
    if (!Filter.isEmpty())
        T += QStringLiteral("   Filter: ") + Filter;
    return T;
}

void xFelderLookupSQL(TSQL_Select& S, const TxFelderLookupParameter& P, const QString& GetippterText)
{
    S.DistinctSetzen();
    if (!LeerLookupSQL(P.JoinFeld1) && !LeerLookupSQL(P.JoinFeld2) && !TextGleich(P.JoinFeld1, P.JoinFeld2))
        S.AddJoin(TextTrimmen(P.JoinFeld1), TextTrimmen(P.JoinFeld2));
    const QString LF = TextTrimmen(P.LookupFeld);
    const QString Anzeige1 = LookupSpaltenSetzen(S, LF, P.Anzeigefelder);
    bool NurEineSpalte = !Anzeige1.isEmpty();
    for (int i = 1; i < 5; ++i)
        NurEineSpalte = NurEineSpalte && LeerLookupSQL(FeldLookupSQL(P.Anzeigefelder, i));
    if (NurEineSpalte)
        SuchbegriffBedingung(S, Anzeige1, GetippterText, P.AlleWerteZeigen, P.GenauGleich);
    for (int k = 0; k < P.Filter.size() && k < LookupMaxFilter; ++k) {
        const TLookupFilter& f = P.Filter[k];
        SuchbegriffBedingung(S, f.Feld, f.Wert, false, P.GenauGleich, f.OderFelder.mid(0, 3));
    }
    const QString Sort1 = LeerLookupSQL(P.SortFeld1) ? Anzeige1 : TextTrimmen(P.SortFeld1);
    S.AddSort(Sort1, TextTrimmen(P.SortFeld2));
}

QString xFelderLookupOderTitel(const TxFelderLookupOderParameter& P)
{
    QString T = QStringLiteral("Suche nach ");
    if (!LeerLookupSQL(P.LookupFeld))
        T += AnzeigeNameZuFeld(TextTrimmen(P.LookupFeld));
    QString Filter;
    for (const TLookupOderGruppe& g : P.Gruppen)
        if (!LeerLookupSQL(FeldLookupSQL(g.Werte, 0)))
            Filter += AnzeigeNameZuFeld(TextTrimmen(g.Feld)) + QStringLiteral("  ");
    if (!Filter.isEmpty())
        T += QStringLiteral("   Filter: ") + Filter;
    return T;
}

void xFelderLookupOderSQL(TSQL_Select& S, const TxFelderLookupOderParameter& P)
{
    S.clear();
    S.DistinctSetzen();
    const QString LF = TextTrimmen(P.LookupFeld);
    const QString Anzeige1 = LookupSpaltenSetzen(S, LF, P.Anzeigefelder);
    for (int k = 0; k < P.Gruppen.size() && k < 4; ++k) {
        const TLookupOderGruppe& g = P.Gruppen[k];
        const QString F = TextTrimmen(g.Feld);
        if (F.isEmpty())
            continue;
        const QString Op = P.GenauGleich || !IstText(F) ? QStringLiteral("=") : QStringLiteral("LIKE");
        // The values count up to the first empty one.
        QStringList W;
        for (int i = 0; i < g.Werte.size() && i < 4 && !LeerLookupSQL(g.Werte[i]); ++i)
            W << g.Werte[i];
        switch (W.size()) {
        case 0:
            break;
        case 1:
            S.AddWhere(F, W[0], Op);
            break;
        case 2:
            S.AddWhereOder(F, W[0], Op, F, W[1], Op);
            break;
        case 3:
            S.AddWhereOder3Felder(F, W[0], Op, F, W[1], Op, F, W[2], Op);
            break;
        default:
            S.AddWhereOder4Felder(F, W[0], Op, F, W[1], Op, F, W[2], Op, F, W[3], Op);
            break;
        }
    }
    const QString Sort1 = LeerLookupSQL(P.SortFeld1) ? Anzeige1 : TextTrimmen(P.SortFeld1);
    S.AddSort(Sort1, TextTrimmen(P.SortFeld2));
}

void LookupDialogSQL(TSQL_Select& S, const TLookupDialogParameter& P)
{
    if (P.Distinct)
        S.DistinctSetzen();
    S.AddFeld(TextTrimmen(P.LookupFeld));
    for (int i = 0; i < P.Anzeigefelder.size() && i < 5; ++i)
        if (!LeerLookupSQL(P.Anzeigefelder[i]))
            S.AddFeld(TextTrimmen(P.Anzeigefelder[i]));
    const QPair<QString, QString> Filter[] = {{P.FilterFeld1, P.FilterWert1}, {P.FilterFeld2, P.FilterWert2}};
    for (const auto& [FeldLookupSQL, Wert] : Filter) {
        if (LeerLookupSQL(FeldLookupSQL) || LeerLookupSQL(Wert))
            continue;
        const QString F = TextTrimmen(FeldLookupSQL);
        if (P.FilterNurTabelle)
            TabelleDesFeldes(S, F);
        else
            S.AddWhere(F, Wert, IstText(F) ? QStringLiteral("LIKE") : QStringLiteral("="));
    }
}

const QStringList& KundenSucheFelder()
{
    static const QStringList f = {
        feld::KT_ID, feld::KT_Anrede, feld::KT_Vorname,
        feld::KT_Name, feld::KT_Kundentyp, feld::KT_Info,
        feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_Festnetz,
        feld::KT_Mobil, feld::KT_EMail, feld::KT_Job_Festnetz,
        feld::KT_Job_Mobil, feld::KT_Job_EMail, feld::KT_PLZ,
        feld::KT_Ort, feld::KT_Land, feld::KT_Rg_Anrede,
        feld::KT_Rg_Name1, feld::KT_Rg_Name2, feld::KT_Rg_Adresse1,
        feld::KT_Rg_Adresse2, feld::KT_Rg_PLZ, feld::KT_Rg_Ort,
        feld::KT_Rg_Land,
    };
    return f;
}

void KundenfeldZuordnungLaden(const QString& Dokumenttabelle, const QString& Zieltabelle,
                              TFeldPaare& Haupt, TFeldPaare& Adresse)
{
    Haupt.clear();
    Adresse.clear();
    if (!TextGleich(Zieltabelle, tabelle::KONTAKTE))
        return;
    if (TextGleich(Dokumenttabelle, tabelle::DEBRECHHEAD)) {
        const char* H[][2] = {
            {"DRH_Kunde_ID", "KT_ID"},           {"DRH_KundeEigeneNr", "KT_EigeneNr"},
            {"DRH_Kunde_Anrede", "KT_Rg_Anrede"}, {"DRH_Kunde_Name1", "KT_Rg_Name1"},
            {"DRH_Kunde_Name2", "KT_Rg_Name2"},   {"DRH_Kunde_Adresse1", "KT_Rg_Adresse1"},
            {"DRH_Kunde_Adresse2", "KT_Rg_Adresse2"}, {"DRH_Kunde_PLZ", "KT_Rg_PLZ"},
            {"DRH_Kunde_Ort", "KT_Rg_Ort"},       {"DRH_Kunde_Land", "KT_Rg_Land"},
        };
        const char* A[][2] = {
            {"DRH_Kunde_ID", "KT_ID"},          {"DRH_Kunde_Anrede", "KT_Anrede"},
            {"DRH_Kunde_Name1", "KT_Vorname"},  {"DRH_Kunde_Name2", "KT_Name"},
            {"DRH_Kunde_Adresse1", "KT_Adresse1"}, {"DRH_Kunde_Adresse2", "KT_Adresse2"},
            {"DRH_Kunde_PLZ", "KT_PLZ"},        {"DRH_Kunde_Ort", "KT_Ort"},
            {"DRH_Kunde_Land", "KT_Land"},
        };
        for (const auto& p : H)
            Haupt.append({QLatin1String(p[0]), QLatin1String(p[1])});
        for (const auto& p : A)
            Adresse.append({QLatin1String(p[0]), QLatin1String(p[1])});
        return;
    }
    QString P;
    QString EigeneNr;
    if (TextGleich(Dokumenttabelle, tabelle::MIETHEAD)) {
        P = QStringLiteral("MIH");
        EigeneNr = feld::MIH_Kunde_KundeEigeneNr;
    } else if (TextGleich(Dokumenttabelle, tabelle::TAGESGESCHAEFT)) {
        P = QStringLiteral("TG");
    } else if (TextGleich(Dokumenttabelle, tabelle::AUFTRAG)) {
        P = QStringLiteral("WSA");
    } else if (TextGleich(Dokumenttabelle, tabelle::ANGEBOT)) {
        P = QStringLiteral("ANG");
    } else {
        return;
    }
    if (EigeneNr.isEmpty())
        EigeneNr = P + QStringLiteral("_KundeEigeneNr");
    const char* Paare[][2] = {
        {"_Kunde_Anrede", "KT_Anrede"},       {"_Kunde_Vorname", "KT_Vorname"},
        {"_Kunde_Name", "KT_Name"},           {"_Kunde_Info", "KT_Info"},
        {"_Kunde_Festnetz", "KT_Festnetz"},   {"_Kunde_Mobil", "KT_Mobil"},
        {"_Kunde_EMail", "KT_EMail"},         {"_Kunde_Festnetz_Job", "KT_Job_Festnetz"},
        {"_Kunde_Mobil_Job", "KT_Job_Mobil"}, {"_Kunde_EMail_Job", "KT_Job_EMail"},
        {"_Kunde_Adresse1", "KT_Adresse1"},   {"_Kunde_Adresse2", "KT_Adresse2"},
        {"_Kunde_PLZ", "KT_PLZ"},             {"_Kunde_Ort", "KT_Ort"},
        {"_Kunde_Land", "KT_Land"},           {"_Kunde_RgAnrede", "KT_Rg_Anrede"},
        {"_Kunde_RgName1", "KT_Rg_Name1"},    {"_Kunde_RgName2", "KT_Rg_Name2"},
        {"_Kunde_RgAdresse1", "KT_Rg_Adresse1"}, {"_Kunde_RgAdresse2", "KT_Rg_Adresse2"},
        {"_Kunde_RgPLZ", "KT_Rg_PLZ"},        {"_Kunde_RgOrt", "KT_Rg_Ort"},
        {"_Kunde_RgLand", "KT_Rg_Land"},
    };
    Haupt.append({P + QStringLiteral("_Kunde_ID"), feld::KT_ID});
    Haupt.append({EigeneNr, feld::KT_EigeneNr});
    for (const auto& p : Paare)
        Haupt.append({P + QLatin1String(p[0]), QLatin1String(p[1])});
}

QString ZuordnungKontaktfeld(const TFeldPaare& Paare, const QString& Dokumentfeld)
{
    for (const auto& p : Paare)
        if (TextGleich(p.first, Dokumentfeld))
            return p.second;
    return {};
}

QString ZuordnungDokumentfeld(const TFeldPaare& Paare, const QString& Kontaktfeld)
{
    for (const auto& p : Paare)
        if (TextGleich(p.second, Kontaktfeld))
            return p.first;
    return {};
}

} // namespace korv
