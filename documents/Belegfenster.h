// The windows of the workshop's documents (quotes, orders, invoices, daily business, staff)
// announce their show routines to the dispatcher here, so that the cockpit and every other caller
// open them by their topic.
#pragma once

namespace korv {

void BelegfensterAnmelden();

} // namespace korv
