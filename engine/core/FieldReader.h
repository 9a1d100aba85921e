#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec4.h"

namespace engine {

class Object;

// Authored data for one field value, as the scene loader presents it. Component fields read
// themselves through this, so no component needs to know the file format. A value of the wrong
// shape is reported through Fail with the file, the object path and the field, and left as is.
class FieldReader {
 public:
  virtual ~FieldReader() = default;

  virtual void Read(bool& value) = 0;
  virtual void Read(int& value) = 0;
  virtual void Read(int64_t& value) = 0;
  virtual void Read(float& value) = 0;
  virtual void Read(double& value) = 0;
  virtual void Read(std::string& value) = 0;
  virtual void Read(Vec2& value) = 0;
  virtual void Read(Vec3& value) = 0;
  virtual void Read(Vec4& value) = 0;
  virtual void Read(Quat& value) = 0;
  virtual void Read(Color& value) = 0;
  virtual void Read(Argument& value) = 0;

  // Arrays: the number of elements (0 after a Fail when the value is no array).
  virtual size_t ArraySize() = 0;
  virtual FieldReader& Element(size_t index) = 0;
  // Objects: member names in authored order (empty after a Fail when the value is no object).
  virtual std::vector<std::string> MemberNames() = 0;
  virtual FieldReader& Member(std::string_view name) = 0;

  // A reference to an object of the same file: `resolve` gets it once every object exists (or
  // nullptr for an authored null) and returns false when that object does not fit the field.
  virtual void ReadReference(std::function<bool(Object*)> resolve) = 0;

  virtual void Fail(std::string_view message) = 0;
};

}  // namespace engine
