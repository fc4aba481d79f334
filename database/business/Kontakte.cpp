// Contacts, addresses and postcodes.
#include "database/business/Kontakte.h"

#include "core/Feldnamen.h"
#include "core/Programm.h"

#include "core/EinstellungsZugriff.h"
#include "core/FirmenDaten.h"
#include "core/Meldungen.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/report/RtfReader.h"
#include "platform/dialog/DialogService.h"


using namespace Qt::StringLiterals;

namespace korv {

namespace {


// Reads the named fields of one contact. No table is added, so the statement relies on the builder
// finding it from the field names. The result may be without a row; FeldKontakte copes with that.
std::unique_ptr<data::Dataset> KontaktZeile(int KT_ID, const QStringList& Felder)
{
    TSQL_Select Sel;
    for (const QString& f : Felder)
        Sel.AddFeld(f);
    Sel.AddWhere(feld::KT_ID, KT_ID, u"="_s);
    return SQLAbfrageOeffnen(Sel.SQLausgeben());
}

QString FeldKontakte(const data::Dataset& q, const QString& Name)
{
    // A contact that does not exist looks the same as an empty field here. Only fields requested
    // from KontaktZeile can be read.
    return q.eof() ? QString() : q.fieldByName(Name)->asString();
}

std::optional<QString> EinstellungKontakte(const QString& Key)
{
    return EinstellungsZugriff::Instanz().Lesen(BereichBasis, Key);
}

int EinstellungZahl(const QString& Key)
{
    // A missing setting, blank text and text that is no whole number all give 0, so callers treat
    // 0 as "not set".
    const auto Wert = EinstellungKontakte(Key);
    if (!Wert)
        return 0;
    bool ok = false;
    const int n = Wert->trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Blank-joined parts, leaving out empty ones, so that a missing first name leaves no double blank.
QString Verbinden(const QStringList& Teile)
{
    QStringList Da;
    for (const QString& t : Teile)
        if (!TextLeer(t))
            Da << t.trimmed();
    return Da.join(u' ');
}

} // namespace

void KontaktEMail(int KT_ID, bool MitMeldung, QString& Adresse)
{
    QString Meldung;
    KontaktEMail(KT_ID, Adresse, Meldung);
    // Without MitMeldung the caller learns of a missing address only from the empty Adresse.
    if (MitMeldung && !Meldung.isEmpty())
        ui::DialogService::information(Meldung);
}

void KontaktEMail(int KT_ID, QString& Adresse, QString& Meldung)
{
    // The name is read along with the addresses so that the message below needs no second query.
    auto q = KontaktZeile(KT_ID, {feld::KT_EMail, feld::KT_Job_EMail, feld::KT_Vorname, feld::KT_Name});
    Meldung.clear();
    Adresse = FeldKontakte(*q, feld::KT_EMail);
    if (TextLeer(Adresse))
        Adresse = FeldKontakte(*q, feld::KT_Job_EMail);
    // Reached with blank text in both fields and also for an unknown key. Adresse is then made
    // truly empty, and Meldung has text only in this case, so either of them can be tested.
    if (TextLeer(Adresse)) {
        Adresse.clear();
        Meldung = MeldungMitWertenInAnfuehrungszeichen(
            u"Für den Kontakt ID:@@  Name:@@   konnte keine E-Mail Adresse gefunden werden."_s,
            QString::number(KT_ID), FeldKontakte(*q, feld::KT_Vorname) + u" "_s + FeldKontakte(*q, feld::KT_Name));
    }
}

QString EMailAdresseKorrigiert(const QString& Eingabe)
{
    const QString Text = TextTrimmen(Eingabe);
    qsizetype Auf = Text.indexOf(u'(');
    qsizetype Zu = Text.indexOf(u')');
    // Square brackets are considered only if there is no round one, so the two kinds are not mixed
    // into a pair.
    if (Auf < 0) {
        Auf = Text.indexOf(u'[');
        Zu = Text.indexOf(u']');
    }
    // Whatever stands between the brackets is replaced by "@" without being looked at: "info (at)
    // beispiel" becomes "info@beispiel". A closing bracket that is missing or comes first leaves
    // the text as it was, only trimmed.
    if (Auf >= 0 && Zu > Auf)
        return Text.left(Auf).trimmed() + u"@"_s + Text.mid(Zu + 1).trimmed();
    return Text;
}

QString WebAdresseKorrigiert(const QString& Eingabe)
{
    QString Text = TextTrimmen(Eingabe);
    if (Text.endsWith(u'/') || Text.endsWith(u'\\'))
        Text.chop(1);
    // Cuts off everything before "www", which takes a scheme in front of it along. The two scheme
    // checks below thus matter for addresses without "www".
    const qsizetype www = Text.indexOf(u"www"_s);
    if (www > 0)
        Text = Text.mid(www);
    if (Text.startsWith(u"http://"_s))
        Text = Text.mid(7);
    if (Text.startsWith(u"https://"_s))
        Text = Text.mid(8);
    return Text;
}

void TelefonnummerFormatieren(const QString& Nummer, QString& Ergebnis)
{
    // The input is the result until the last line replaces it, so each early return hands the
    // number back unchanged.
    Ergebnis = Nummer;
    if (TextLeer(Nummer))
        return;
    static const QStringList Trenner{QString(), u" "_s, u"-"_s, u" - "_s, u"/"_s, u" / "_s};
    const int s = EinstellungZahl(SchluesselTelNrZeichen);
    // Entry 0 of the list is the empty text and stands for "no separator"; a setting outside 1 to
    // 5 is treated the same way.
    const QString S = (s >= 1 && s <= 5) ? Trenner[s] : QString();
    const int b = EinstellungZahl(SchluesselTelNrBloecke);
    // The settings 1, 2 and 3 mean blocks of 3, 4 and 5 digits; 0 means no blocks.
    const int B = (b >= 1 && b <= 3) ? b + 2 : 0;
    if (S.isEmpty() && B == 0)
        return;

    // Looks for the end of the area code. The last character is left out, so that something always
    // follows the place found. A number written in one piece gives no hint where its area code
    // ends and stays as typed.
    qsizetype p = -1;
    for (qsizetype i = 0; i + 1 < Nummer.size(); ++i)
        if (Nummer[i] == u' ' || Nummer[i] == u')' || Nummer[i] == u'-' || Nummer[i] == u'/') {
            p = i;
            break;
        }
    if (p < 0)
        return;

    QString NummerTeil = Nummer.mid(p);
    // Skips the separators between area code and number, as in "0123 / 456", where the number then
    // begins at the 4.
    const int Ziffer = ErsteZifferPosition(NummerTeil); // 1-based, 0 for none
    if (Ziffer > 0)
        NummerTeil = NummerTeil.mid(Ziffer - 1);

    QString Vorwahl;
    if (!S.isEmpty())
        Vorwahl = Nummer.left(p).trimmed() + S;
    else
        // Without a separator the area code stays as typed, up to the number's first digit, so
        // that no digit and no bracket of the input is lost.
        Vorwahl = Nummer.left(p + (Ziffer > 0 ? Ziffer - 1 : 0)).trimmed() + u" "_s;

    // From the first letter on, the text is a remark and no part of the number; it is set aside so
    // that the blocks are formed from the number alone.
    QString Rest;
    if (Ziffer > 0) {
        const int Buchstabe = ErsterBuchstabePosition(NummerTeil);
        if (Buchstabe > 0) {
            Rest = NummerTeil.mid(Buchstabe - 1);
            NummerTeil = NummerTeil.left(Buchstabe - 1);
        }
        if (!NummerTeil.isEmpty() && B > 0) {
            NummerTeil.remove(u' ');
            for (int k = 1; k <= 5; ++k) {
                // The step is B + 1 because each blank already inserted shifts the rest by one.
                // With B = 3 the positions are 3, 7, 11 and so on: "456789" becomes "456 789".
                // Past the end, blanks are merely appended, and the trim below removes them.
                const qsizetype Pos = qsizetype(k) * (B + 1) - 1; // 0-based insert position
                if (Pos >= NummerTeil.size())
                    NummerTeil += u' ';
                else
                    NummerTeil.insert(Pos, u' ');
            }
        }
    }
    // The outer trim removes the three blanks again when there is no remark. Example:
    // "0123/456789" with separator "-" and blocks of 3 gives "0123-456 789".
    Ergebnis = (Vorwahl + NummerTeil.trimmed() + u"   "_s + Rest.trimmed()).trimmed();
}

void KontaktAnschrift(int KT_ID, QString& Text)
{
    Text.clear();
    // Each field read through W below must be in this list, as fieldByName can find only what was
    // selected.
    auto q = KontaktZeile(KT_ID, {feld::KT_Anrede, feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1,
                                  feld::KT_Adresse2, feld::KT_PLZ, feld::KT_Ort, feld::KT_Rg_Anrede,
                                  feld::KT_Rg_Name1, feld::KT_Rg_Name2, feld::KT_Rg_Adresse1,
                                  feld::KT_Rg_Adresse2, feld::KT_Rg_PLZ, feld::KT_Rg_Ort});
    if (q->eof())
        return;
    auto W = [&](const char* n) { return FeldKontakte(*q, QString::fromLatin1(n)); };
    QStringList Name{W("KT_Anrede"), W("KT_Vorname"), W("KT_Name")};
    // The billing name steps in only when all three name fields are blank; a salutation alone is
    // enough to keep the first set. Single fields are never mixed between the two sets.
    if (TextLeer(Name.join(QString())))
        Name = {W("KT_Rg_Anrede"), W("KT_Rg_Name1"), W("KT_Rg_Name2")};
    QStringList Adr{W("KT_Adresse1"), W("KT_Adresse2"), W("KT_PLZ"), W("KT_Ort")};
    // Decided separately from the name, so the private name can stand above the billing address.
    if (TextLeer(Adr.join(QString())))
        Adr = {W("KT_Rg_Adresse1"), W("KT_Rg_Adresse2"), W("KT_Rg_PLZ"), W("KT_Rg_Ort")};
    Text = Verbinden(Name) + u"\r\n"_s;
    if (!TextLeer(Adr[0]))
        Text += Adr[0] + u"\r\n"_s;
    if (!TextLeer(Adr[1]))
        Text += Adr[1] + u"\r\n"_s;
    Text += Verbinden({Adr[2], Adr[3]});
}

void FirmenAnschrift(QString& Text)
{
    const TFirmenDaten& f = Programm().FirmenDaten;
    Text = f.Firma_Name1 + u"\r\n"_s;
    // The optional lines are left out when blank, so the address block has no gaps; the first name
    // line and the first address line are written in any case.
    if (!TextLeer(f.Firma_Name2))
        Text += f.Firma_Name2 + u"\r\n"_s;
    if (!TextLeer(f.Firma_Name3))
        Text += f.Firma_Name3 + u"\r\n"_s;
    Text += f.Firma_Adresse1 + u"\r\n"_s;
    if (!TextLeer(f.Firma_Adresse2))
        Text += f.Firma_Adresse2 + u"\r\n"_s;
    Text += f.Firma_PLZ + u" "_s + f.Firma_Ort;
}

void TextNachTXT_ID(int TXT_ID, QString& Text)
{
    Text.clear();
    // A database error ends in empty text, just as a missing row or a null field does; the caller
    // cannot tell them apart.
    try {
        TSQL_Select Sel;
        Sel.AddFeld(feld::TXT_Text);
        Sel.AddWhere(feld::TXT_ID, TXT_ID, u"="_s);
        auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
        if (q->eof() || q->field(0)->isNull())
            return;
        // Read as bytes and widened one to one by Latin-1, so that no text conversion changes the
        // RTF before the reader sees it.
        const QByteArray Roh = q->field(0)->asBytes();
        // RTF is 7-bit text; its own escapes carry the code page of other characters.
        Text = report::rtfToPlainText(QString::fromLatin1(Roh));
    } catch (const data::DbError&) {
        Text.clear();
    }
}

bool DuplikatSuchen(const QString& IDFeld, const QVariant& EigeneID, const QString& WertFeld,
                    const QVariant& Wert, const QString& AnzeigeFeld, QString& Anzeige)
{
    Anzeige.clear();
    TSQL_Select Sel;
    // The table follows from WertFeld alone, so IDFeld and AnzeigeFeld must belong to the same
    // table.
    Sel.AddTable(TabelleZuFeld(WertFeld));
    Sel.AddFeld(IDFeld);
    if (!TextLeer(AnzeigeFeld))
        Sel.AddFeld(AnzeigeFeld);
    Sel.AddWhere(WertFeld, Wert, u"="_s);
    // Leaves out the record being edited; otherwise saving it with its value unchanged would
    // report it as its own duplicate.
    Sel.AddWhere(IDFeld, EigeneID, u"<>"_s);
    const QString SQL = Sel.SQLausgeben();
    if (SQL.isEmpty())
        return false;
    auto q = SQLAbfrageOeffnen(SQL);
    if (q->eof())
        return false;
    // With several duplicates, the text comes from the first row of the result only.
    if (!TextLeer(AnzeigeFeld))
        Anzeige = q->fieldByName(AnzeigeFeld)->asString();
    return true;
}

bool DuplikatVorhanden(const QString& IDFeld, const QVariant& EigeneID, const QString& WertFeld,
                       const QVariant& Wert)
{
    QString Anzeige;
    return DuplikatSuchen(IDFeld, EigeneID, WertFeld, Wert, {}, Anzeige);
}

std::optional<QString> PLZFehler(const QString& PLZ)
{
    const QString Text = ZiffernFiltern(PLZ, false, false);
    // The length is checked before the conversion: five digits fit an int, so the conversion below
    // does not fail through overflow.
    if (Text.size() > 5)
        return u"Die PLZ darf maximal 5 Ziffern lang sein"_s;
    bool ok = false;
    Text.toInt(&ok);
    if (!ok)
        // A postcode column holds numbers: a text without digits would fail the query.
        return MeldungMitWertenInAnfuehrungszeichen(u"Die PLZ @@ enthält keine gültige Zahl."_s, PLZ);
    return std::nullopt;
}

QStringList OrteZurPLZ(const QString& PLZ, QString& Bundesland)
{
    Bundesland.clear();
    TSQL_Select Sel;
    Sel.AddFeld(feld::PLZ_Ort);
    Sel.AddFeld(feld::PLZ_Bundesland);
    Sel.AddWhere(feld::PLZ_PLz, ZiffernFiltern(PLZ, false, false), u"="_s);
    Sel.AddSort(feld::PLZ_Ort);
    auto q = SQLAbfrageOeffnen(Sel.SQLausgeben());
    q->fetchAll();
    QStringList Orte;
    for (q->first(); !q->eof(); q->next()) {
        Orte << q->field(0)->asString();
        // Overwritten in each round, so with several places the state of the last one in name
        // order remains. Without a hit it stays empty, as does the list.
        Bundesland = q->field(1)->asString();
    }
    return Orte;
}

void KontaktFeldAusClipboard(QStringList& Zeilen, QString& Wert, const QString& MarkerKey,
                             const QString& FolgezeilenKey)
{
    Wert.clear();
    const auto Marker = EinstellungKontakte(MarkerKey);
    if (!Marker || TextLeer(*Marker))
        return;
    // Marker and line are compared trimmed and in lower case, but the value is cut from the
    // original line: marker "Name:" and line "name: Meier" give "Meier".
    const QString m = Marker->trimmed().toLower();
    for (qsizetype i = 0; i < Zeilen.size(); ++i) {
        const QString Zeile = Zeilen[i].trimmed();
        if (Zeile.left(m.size()).toLower() != m)
            continue;
        Wert = Zeile.mid(m.size()).trimmed();
        // Takes the used line out, so that a later call for another field cannot match it again.
        // Changing the list inside the loop does no harm because the function returns right after
        // this hit.
        Zeilen.removeAt(i);
        if (!TextLeer(FolgezeilenKey)) {
            const auto Folge = EinstellungKontakte(FolgezeilenKey);
            if (Folge && WertIstWahr(QVariant(*Folge))) {
                QStringList Teile{Wert};
                // Since the marker line is gone, index i now points to the line after it. The loop
                // takes every line up to the end of the text, whatever markers those lines carry.
                while (Zeilen.size() > i)
                    Teile << Zeilen.takeAt(i).trimmed();
                Wert = Teile.join(u' ').trimmed();
            }
        }
        return;
    }
}

void KontaktdatenAusText(const QString& Text, TKontaktAusClipboard& d)
{
    QString t = Text;
    // The pair must be replaced before the single "\r"; the other way round, each "\r\n" would
    // become two line ends and give empty lines.
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QStringList Zeilen = t.split(u'\n');
    auto K = [](const char* n) { return SchluesselClipboard + QString::fromLatin1(n); };
    // The order decides which marker wins where markers overlap: a used line is removed.
    KontaktFeldAusClipboard(Zeilen, d.Anrede, K("Anrede"), {});
    KontaktFeldAusClipboard(Zeilen, d.Vorname, K("Vorname"), {});
    KontaktFeldAusClipboard(Zeilen, d.Name, K("Name"), {});
    KontaktFeldAusClipboard(Zeilen, d.Adresse, K("Adresse"), {});
    KontaktFeldAusClipboard(Zeilen, d.PLZ, K("PLZ"), {});
    KontaktFeldAusClipboard(Zeilen, d.Ort, K("Ort"), {});
    KontaktFeldAusClipboard(Zeilen, d.Firma, K("Firma"), {});
    KontaktFeldAusClipboard(Zeilen, d.Festnetz, K("Festnetz"), {});
    KontaktFeldAusClipboard(Zeilen, d.Mobil, K("Mobil"), {});
    KontaktFeldAusClipboard(Zeilen, d.Mail, K("Mail"), {});
    KontaktFeldAusClipboard(Zeilen, d.Bereich, K("Bereich"), {});
    KontaktFeldAusClipboard(Zeilen, d.Termin, K("Termin"), {});
    // Has to stay last: with the follow-on setting switched on, it uses up all lines behind its
    // marker, and fields searched after it would find nothing there.
    KontaktFeldAusClipboard(Zeilen, d.Bemerkung, K("Bemerkung"), K("BemerkungFF"));
}

} // namespace korv
