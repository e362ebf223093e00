// Vorprep's version text, shown in its usage text.
namespace vorprep {
extern const char* const kVersion;
const char* const kVersion = "v5.21  21.10.01 18:08";
}  // namespace vorprep
