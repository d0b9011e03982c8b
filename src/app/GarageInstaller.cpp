#include "app/GarageInstaller.h"

namespace ossmark {

void GarageInstaller::Initialize() {}

}  // namespace ossmark
