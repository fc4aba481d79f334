// The layout of a document kind as its page head and foot will print, on a page with sample
// content: what the settings page previews until the document windows show the real report.
#pragma once

#include <QString>

namespace korv {

namespace report {
class Report;
}

// Fills the report with the stored layout of the area ("Vermietung", "Debitoren-Rechnung",
// "Auftrag", "Tagesgeschäft"): logo, the head texts, the font and the sizes in millimetres.
void LayoutVorschauBerichtAufbauen(report::Report& Bericht, const QString& Bereich);

} // namespace korv
