#include "shell/dialoge/KundeSuchen.h"

#include "core/Programmwerte.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/LookupSQL.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/ui/DialogService.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QPushButton>

namespace korv {

namespace {

const QString Gebucht = QStringLiteral("GEBUCHT");

bool Leer(const QVariant& v) { return VariantLeer(v) || IstSQLNull(v) || TextTrimmen(v.toString()).isEmpty(); }

bool IstTextTyp(Tdatentyp t) { return t == Tdatentyp::s || t == Tdatentyp::m; }

bool ZeigtDialog(const QString& Dokumenttabelle)
{
    return TextGleich(Dokumenttabelle, QStringLiteral("MIETHEAD")) ||
           TextGleich(Dokumenttabelle, QStringLiteral("TAGESGESCHAEFT")) ||
           TextGleich(Dokumenttabelle, QStringLiteral("DEBRECHHEAD"));
}

bool MitZustand(const QString& Dokumenttabelle)
{
    return TextGleich(Dokumenttabelle, QStringLiteral("MIETHEAD")) ||
           TextGleich(Dokumenttabelle, QStringLiteral("DEBRECHHEAD"));
}

QString KundeIDFeld(const QString& Dokumenttabelle)
{
    return TextGleich(Dokumenttabelle, QStringLiteral("MIETHEAD")) ? QStringLiteral("MIH_Kunde_ID")
                                                                   : QStringLiteral("DRH_Kunde_ID");
}

} // namespace

void KundeSuchen(const TKundeSucheFenster& F, TDatContRecArray& RecArr, const QString& Tabelle,
                 bool KundeIDVorhanden, const QString& SuchFeld, const QString& SuchWert)
{
    TFeldPaare Haupt;
    TFeldPaare Adresse;
    KundenfeldZuordnungLaden(F.Dokumenttabelle, Tabelle, Haupt, Adresse);

    auto S = TSQL_Select::Erzeugen();
    // The document's values are typed input: they travel as parameters.
    S->WerteBinden = true;
    S->AddTable(Tabelle);
    if (TextGleich(Tabelle, QStringLiteral("KONTAKTE")))
        for (const QString& f : KundenSucheFelder())
            S->AddFeld(f);

    // The document's customer values, turned to the contact side.
    struct Gedreht {
        TDatControlRec Rec;
        QString Dokumentfeld;
    };
    QList<Gedreht> Kopien;
    for (const TDatControlRec& r : ControlRecsKopieren(RecArr, {})) {
        Gedreht g{r, {}};
        const QString K = ZuordnungKontaktfeld(Haupt, r.FeldName);
        if (!K.isEmpty() && !Leer(r.Wert)) {
            g.Dokumentfeld = r.FeldName;
            g.Rec.Tabelle = Tabelle;
            g.Rec.FeldName = K;
            g.Rec.PrimaryKey = IstPrimaryKey(K);
        }
        Kopien << g;
    }
    QString SuchKontaktfeld;
    QString SuchKontaktfeld2;
    if (!TextTrimmen(SuchFeld).isEmpty()) {
        SuchKontaktfeld = ZuordnungKontaktfeld(Haupt, SuchFeld);
        SuchKontaktfeld2 = ZuordnungKontaktfeld(Adresse, SuchFeld);
    }
    for (const Gedreht& g : std::as_const(Kopien)) {
        const TDatControlRec& r = g.Rec;
        if (!TextGleich(r.Tabelle, Tabelle) || Leer(r.Wert))
            continue;
        if (SuchFeld.trimmed().isEmpty()) {
            if (KundeIDVorhanden && !r.PrimaryKey)
                continue;
        } else {
            const bool Passt = (!SuchKontaktfeld.isEmpty() && TextGleich(r.FeldName, SuchKontaktfeld)) ||
                               (!SuchKontaktfeld2.isEmpty() && TextGleich(r.FeldName, SuchKontaktfeld2));
            if (!Passt || !TextGleich(r.Wert.toString(), SuchWert))
                continue;
        }
        if (!IstTextTyp(r.Datentyp)) {
            S->AddWhere(r.FeldName, r.Wert, QStringLiteral("="));
            continue;
        }
        const QString Zweites = ZuordnungKontaktfeld(Adresse, g.Dokumentfeld);
        if (!Zweites.isEmpty() && !TextGleich(Zweites, r.FeldName))
            S->AddWhere_InSpalte1Oder2(r.Wert, r.FeldName, Zweites, QStringLiteral("LIKE"));
        else
            S->AddWhere(r.FeldName, r.Wert, QStringLiteral("LIKE"));
    }
    if (!ZeigtDialog(F.Dokumenttabelle))
        return;

    TFsuchergebnis* D = TFsuchergebnis::Erzeugen(true);
    D->LookupLayoutName = Tabelle;
    S->SQLausgeben(D->FDQsuchergebnis);
    S.reset();
    try {
        D->AbfrageOeffnen();
    } catch (const data::DbError& e) {
        ui::DialogService::error(e.message());
        TFsuchergebnis::Fsuchergebnis = nullptr;
        D->deleteLater();
        return;
    }
    if (D->FDQsuchergebnis->fieldCount() == 0) {
        TFsuchergebnis::Fsuchergebnis = nullptr;
        D->deleteLater();
        return;
    }
    if (D->FDQsuchergebnis->isEmpty()) {
        D->BallesUebernehmen()->setEnabled(false);
        D->BbisherLeereUebernehmen()->setEnabled(false);
    }
    const int Ergebnis = D->Zeigen();
    if (Ergebnis != LookupUebernommenCode || !LookupStand.ErgebnisDatensatzVorhanden)
        return;

    const bool Gebuchtes = MitZustand(F.Dokumenttabelle) && TextGleich(F.Zustand, Gebucht);
    const bool Speichern = F.ZeigtSpeichern && F.ZeigtSpeichern();
    if (!Gebuchtes && !Speichern) {
        const bool HatZeilen = F.Kopfabfrage && F.Kopfabfrage->isOpen() && !F.Kopfabfrage->isEmpty();
        if (HatZeilen && F.Aendern)
            F.Aendern();
        else if (!HatZeilen && F.Neu)
            F.Neu();
    }

    const TLookupDatensatz& Zeile = LookupStand.LookupErgebnisDatensatz;
    const bool Alle = LookupStand.AlleUebernehmen;
    bool IDGewaehlt = false;
    int KundeID = 0;
    for (const auto& [Kontaktfeld, Wert] : Zeile.Felder) {
        const QString Dok = ZuordnungDokumentfeld(Haupt, Kontaktfeld);
        if (Dok.isEmpty())
            continue;
        if (Alle || !FeldWertVorhanden(RecArr, Dok)) {
            QVariant Neu = Wert;
            if (Leer(Neu)) {
                const QString Ersatz = ZuordnungKontaktfeld(Adresse, Dok);
                if (!Ersatz.isEmpty() && !TextGleich(Ersatz, Kontaktfeld) && !Leer(Zeile.Wert(Ersatz)))
                    Neu = Zeile.Wert(Ersatz);
            }
            ControlRecWertSetzen(RecArr, Dok, Neu, true);
            if (TextGleich(Kontaktfeld, QStringLiteral("KT_ID")) && !Leer(Neu)) {
                IDGewaehlt = true;
                KundeID = Neu.toInt();
            }
        }
        TDatControlRec R;
        ControlRecZuFeld(RecArr, Dok, R);
        if (F.Form && !R.FeldName.isEmpty())
            ControlRecInControlAnzeigen(F.Form, R);
    }

    // A booked document keeps its customer data; only the link to the contact is stored.
    if (IDGewaehlt && Gebuchtes && F.Kopfabfrage && F.Kopfabfrage->isOpen() && !F.Kopfabfrage->isEmpty()) {
        try {
            FDQFeldWertSetzen(F.Kopfabfrage, KundeIDFeld(F.Dokumenttabelle), KundeID);
            F.Kopfabfrage->post();
        } catch (const data::DbError& e) {
            F.Kopfabfrage->cancel();
            ui::DialogService::error(e.message());
            return;
        }
        if (F.BkundeEintragen)
            F.BkundeEintragen->setEnabled(false);
    }
}

void KundeInTransferRecEintragen(const TDatContRecArray& RecArr, QWidget* Form,
                                 const QString& Dokumenttabelle, const QString& Zieltabelle)
{
    TFeldPaare Haupt;
    TFeldPaare Adresse;
    KundenfeldZuordnungLaden(Dokumenttabelle, Zieltabelle, Haupt, Adresse);
    TransferListe.clear();
    for (const TDatControlRec& r : RecArr) {
        const QString K = ZuordnungKontaktfeld(Haupt, r.FeldName);
        if (!K.isEmpty())
            TransferListe.append(TTransferRec{Form, K, r.Wert});
    }
}

} // namespace korv
