// Vortally's version text.
namespace vortally {
extern const char* const kVersion;
const char* const kVersion = "Vortally 1.0";
}  // namespace vortally
