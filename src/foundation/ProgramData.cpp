/*
 * Builds a ProgramData whose Category slots 1 to kCategoryCount hold DefaultCategory's values.
 */
#include "foundation/ProgramData.h"

#include "foundation/CategoryTable.h"

namespace lumora {

ProgramData::ProgramData() {
  for (int i = 1; i <= kCategoryCount; ++i) category(i) = DefaultCategory(i);
}

}  // namespace lumora
