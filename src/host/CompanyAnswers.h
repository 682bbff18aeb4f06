#pragma once

#include <pugixml.hpp>

#include "host/Company.h"

namespace tallymoor {

/// Fills `answer` with what the request element asks about the company. Fails, leaving it empty,
/// for a request that is unknown or incomplete.
parvenzo::Status AnswerRequest(const Company& company, pugi::xml_node request,
                               pugi::xml_node answer);

}  // namespace tallymoor
