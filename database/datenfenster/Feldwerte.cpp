/*
 * Reads and writes single fields of a dataset's current row by name. The typed readers go through
 * one helper that treats a missing field and a null alike, so each has a single test before
 * converting. ZeilenWert looks the field up itself, since it also accepts a missing, closed or
 * empty dataset.
 */
#include "database/datenfenster/Feldwerte.h"

#include "core/Varianten.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

namespace korv {

namespace {

const data::Field* Gefuellt(const data::Dataset& Q, const QString& Feld)
{
    const data::Field* f = Q.findField(Feld);
    return f && !f->isNull() ? f : nullptr;
}

} // namespace

QVariant ZeilenWert(const data::Dataset* q, const QString& Feld)
{
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    const data::Field* f = q->findField(Feld);
    return f ? f->value() : QVariant();
}

QString DatensatzFeldText(const data::Dataset& Q, const QString& Feld)
{
    const data::Field* f = Gefuellt(Q, Feld);
    return f ? f->asString() : QString();
}

std::optional<double> DatensatzFeldZahl(const data::Dataset& Q, const QString& Feld)
{
    const data::Field* f = Gefuellt(Q, Feld);
    return f ? std::optional<double>(f->asFloat()) : std::nullopt;
}

// The conversion runs through the variant, so a filled value that is no number comes back as 0,
// not as none.
std::optional<qint64> DatensatzFeldGanzzahl(const data::Dataset& Q, const QString& Feld)
{
    const data::Field* f = Gefuellt(Q, Feld);
    return f ? std::optional<qint64>(f->value().toLongLong()) : std::nullopt;
}

bool DatensatzFeldWahr(const data::Dataset& Q, const QString& Feld)
{
    const data::Field* f = Gefuellt(Q, Feld);
    return f && WertIstWahr(f->value());
}

void DatensatzFeldSetzen(data::Dataset& Q, const QString& Feld, const QVariant& Wert)
{
    if (data::Field* f = Q.findField(Feld))
        f->setValue(Wert);
}

} // namespace korv
