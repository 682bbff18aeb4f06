#pragma once

#include "platform/SpreadsheetProgram.h"

namespace parvenzo {

/// Works on workbooks in memory, and has Gnumeric's `ssconvert` write them as binary files. It
/// counts as installed when that program is on the path.
class GnumericProgram : public SpreadsheetProgram {
 public:
  Result<std::unique_ptr<SpreadsheetApplication>> Start() override;
};

}  // namespace parvenzo
