// The statements of the article routines.
#include "database/sql/ArtikelSQL.h"

using namespace Qt::StringLiterals;

namespace korv::ArtikelSQL {

SQLAnweisung WerteListe(const QStringList& Werte)
{
    // The values travel as one text with a line feed after each; the block hands them out line
    // by line. A line feed inside a value cannot occur: the property edits are one-line edits.
    QString Text;
    for (const QString& w : Werte) {
        QString z = w;
        z.replace(u'\n', u' ');
        Text += z + u'\n';
    }
    static const QString SQL = uR"(EXECUTE BLOCK (L BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = ?)
RETURNS (SELTMP_TEXT VARCHAR(100) CHARACTER SET UTF8)
AS
DECLARE P INTEGER;
BEGIN
  WHILE (CHAR_LENGTH(L) > 0) DO
  BEGIN
    P = POSITION(ASCII_CHAR(10) IN L);
    SELTMP_TEXT = SUBSTRING(L FROM 1 FOR P - 1);
    L = SUBSTRING(L FROM P + 1);
    SUSPEND;
  END
END)"_s;
    return {SQL, {Text}};
}

} // namespace korv::ArtikelSQL
