#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JavaObject;
using JavaValue = std::variant<std::monostate, int, std::int64_t, std::string, std::shared_ptr<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

// A missing class or method, or an exception on the Java side.
struct JavaException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
};

// Implements a Java interface on our side. Java calls it on a thread of its own choosing.
class JavaProxy : public JavaObject {
 public:
  explicit JavaProxy(std::string interface_name) : java_interface(std::move(interface_name)) {}

  const std::string java_interface;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  virtual std::shared_ptr<JavaObject> CurrentActivity() = 0;
  virtual std::shared_ptr<JavaObject> New(std::string_view class_name, const JavaArguments& arguments) = 0;
};
