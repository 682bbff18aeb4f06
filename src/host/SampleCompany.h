#pragma once

#include "platform/Result.h"

namespace tallymoor {

/// The path of the user's own copy of the sample company, which is made on first use. Its project
/// data file then lies beside it, in the user's data folder.
parvenzo::Result<QString> SampleCompanyPath();

}  // namespace tallymoor
