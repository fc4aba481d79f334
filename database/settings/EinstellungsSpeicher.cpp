/*
 * Reads and stores single settings as text. Both directions first look the area and key up in
 * GlobConfRec. On reading, a hit is answered from memory and a miss queries the table; on writing,
 * the entry found decides the value type and which update routine runs. Failures leave as
 * std::runtime_error, while a setting without a value is an empty optional.
 */
#include "database/settings/EinstellungsSpeicher.h"

#include "core/Feldnamen.h"
#include "core/Varianten.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

#include <stdexcept>

namespace korv {

std::optional<QString> EinstellungsSpeicher::Lesen(const QString& bereich, const QString& schluessel) const
{
    const int i = EinRecIndex(bereich, schluessel);
    if (i >= 0) {
        const QVariant& w = GlobConfRec[i].Wert;
        // A bound setting that holds no value ends here; the table is not asked as a second
        // source.
        if (VariantLeer(w))
            return std::nullopt;
        if (w.typeId() == QMetaType::Bool)
            return w.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return VariantText(w);
    }
    if (!SQLVerbindung())
        throw std::runtime_error("Keine Verbindung zur Datenbank.");
    TSQL_Select s;
    s.AddFeld(feld::CA_Wert_S);
    s.AddFeld(feld::CA_Wert_I);
    s.AddFeld(feld::CA_Wert_B);
    s.AddWhere(feld::CA_Key, schluessel, QStringLiteral("="));
    s.AddWhere(feld::CA_Bereich, bereich, QStringLiteral("="));
    std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
    if (s.SQLausgeben(Q.get()).isEmpty())
        throw std::runtime_error("Die Abfrage der Einstellung ließ sich nicht bilden.");
    Q->open();
    // No row and a row whose three value columns are all NULL give the caller the same answer.
    if (Q->eof())
        return std::nullopt;
    // A row that another routine wrote as a number or a flag is answered in its text form.
    if (const data::Field* f = Q->fieldByName(feld::CA_Wert_S); !f->isNull())
        return f->asString();
    if (const data::Field* f = Q->fieldByName(feld::CA_Wert_I); !f->isNull())
        return QString::number(f->asInteger());
    if (const data::Field* f = Q->fieldByName(feld::CA_Wert_B); !f->isNull())
        return f->asBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

void EinstellungsSpeicher::Schreiben(const QString& bereich, const QString& schluessel, const QString& wert)
{
    const int i = EinRecIndex(bereich, schluessel);
    // A key without a binding has no declared type and is written as text.
    const Tdatentyp Typ = i >= 0 ? GlobConfRec[i].WertTyp : Tdatentyp::s;
    bool ok = false;
    QString Fehler;
    if (i >= 0 && GlobConfRec[i].UserAbhaengig) {
        ok = SQL_update_UserConfig(schluessel, wert, Typ);
        // Memory follows only after the table has taken the value, so a failed write leaves the
        // old one in GlobConfRec. This branch gets no reason text, so its error message is the
        // first sentence alone.
        if (ok)
            EinRecWertSetzen(bereich, schluessel, wert);
    } else {
        ok = SQL_update_ConfigAll(bereich, schluessel, wert, Typ, true, &Fehler);
    }
    if (!ok) {
        const QString Text = QStringLiteral("Die Einstellung \"%1\" konnte nicht gespeichert werden.").arg(schluessel)
                             + (Fehler.isEmpty() ? QString() : QStringLiteral("\r\n") + Fehler);
        // toStdString encodes as UTF-8, so whoever shows what() must decode it as UTF-8 to keep
        // the umlauts.
        throw std::runtime_error(Text.toStdString());
    }
}

void EinstellungsSpeicherEinsetzen()
{
    // The static object lives until the program ends, so the pointer handed over stays valid; a
    // second call hands over the same object.
    static EinstellungsSpeicher Speicher;
    EinstellungsZugriff::InstanzSetzen(&Speicher);
}

} // namespace korv
