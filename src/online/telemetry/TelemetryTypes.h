#pragma once

namespace ossmark {

class TypeRegistry;

void AddTelemetryTypes(TypeRegistry& types);

}  // namespace ossmark
