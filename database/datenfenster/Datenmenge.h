// The dataset of a window's table, its fields and its model for a list, as the windows work them:
// the engine's tables hold their rows in one (TDatenfensterTabelle::FDQ). The statements a dataset
// runs come from the named queries of database/queries, never from the window itself.
#pragma once

#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"
