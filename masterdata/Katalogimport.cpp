/*
 * Lets the user pick a file, reads it whole and hands the bytes to the caller's Eintragen; a fault
 * from any of these steps ends in one message and nullopt.
 */
#include "masterdata/Katalogimport.h"

#include "core/Meldungen.h"
#include "platform/ui/DialogService.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace korv {

std::optional<TImportErgebnis>
KatalogdateiImportieren(const QString& Titel, const QString& Filter,
                        const std::function<std::optional<TImportErgebnis>(const QByteArray& Bytes)>& Eintragen)
{
    const QString Pfad = ui::DialogService::chooseOpenFile(Titel, QString(), Filter);
    if (Pfad.isEmpty())
        return std::nullopt;
    QFile f(Pfad);
    // Starts as an empty result so that a failed open or read has a place for its reason. After a
    // good read it is replaced by what Eintragen returns, nullopt included.
    std::optional<TImportErgebnis> e = TImportErgebnis{};
    if (!f.open(QIODevice::ReadOnly)) {
        e->Fehler = f.errorString();
    } else {
        const QByteArray Bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            e->Fehler = f.errorString();
        else
            e = Eintragen(Bytes);
    }
    if (e && !e->Fehler.isEmpty()) {
        ui::DialogService::information(MeldungFuellen(
            u"Die Datei @@ wurde nicht importiert, es wurde nichts eingetragen:\r\n@@"_s, {Pfad, e->Fehler}));
        return std::nullopt;
    }
    return e;
}

} // namespace korv
