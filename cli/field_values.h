#pragma once

#include "sweep/field_values.h"

namespace velmor::cli {

// The commands take values of fields as the sweep layer does.
using sweep::ApplyFieldValue;
using sweep::CheckKeywordFree;
using sweep::CheckStoredString;
using sweep::ConvertFieldValue;
using sweep::FieldByName;
using sweep::FieldText;
using sweep::FieldValue;
using sweep::FieldValueOf;
using sweep::FieldValueText;
using sweep::KnownField;

}  // namespace velmor::cli
