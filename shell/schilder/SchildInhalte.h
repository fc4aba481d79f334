// Stored texts (TEXTE) and pictures (BILDER) by their keys, for labels and the label designer.
// A failing query counts as no row: the control or picture then stays as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;
class QTextEdit;

namespace korv {

// TXT_Text of the row, nullopt when there is none (or it could not be read).
std::optional<QString> GespeicherterText(int TXT_ID);
// BLD_Bild of the row, the same way.
std::optional<QByteArray> GespeichertesBild(int BLD_ID);

// Loads the stored text (rich or plain) into the control; unchanged when there is no row.
void TextAusDBLaden(int TXT_ID, QTextEdit* RichEdit);
// Loads the stored picture; unchanged when there is no row or the bytes are no picture.
void BildAusDBLaden(int BLD_ID, QImage& Bild);

} // namespace korv
