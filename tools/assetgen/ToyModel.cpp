/*
 * Reads a toy model's JSON text into a tree of parts, checking it on the way and throwing
 * ToyModelError at the first mistake. Load reads the file and hands its text to Parse, which
 * checks the top level and lets one Reader walk the parts depth first. For each part the Reader
 * settles name and path first, so that later messages can give the path, then the fields, shape
 * and placement, then the children. The set of names already used lives in the Reader and spans
 * the whole tree, so a model needs one Reader from start to end.
 */
#include "ToyModel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace assetgen {
namespace {

using Json = nlohmann::json;

// The shapes that take a size; "extrusion" is handled apart. Shape's "unknown shape" message
// spells these names out by hand, so a new one has to be added there too.
constexpr std::string_view kSolids[] = {"box", "sphere", "cylinder", "capsule", "cone"};
// Each pass doubles the number of points, so four passes turn a 5-point outline into 80.
constexpr int kMostSmoothing = 4;

// ASCII letters and digits only. This keeps "/" out of part names, so a path splits cleanly into
// its parts, and "_" out of both halves of a mesh name.
bool IsPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

std::string PaletteNames() {
  std::string names;
  for (const palette::NamedColour& named : palette::kNamed) {
    if (!names.empty()) names += ", ";
    names += named.name;
  }
  return names;
}

// Cuts every corner of a closed outline `passes` times (each cut keeps the points a quarter and
// three quarters along each edge), which rounds it the way the game's art is rounded.
Contour Smoothed(Contour outline, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Contour cut;
    // Reads the uncut outline while filling a new one, since each point is an end of two edges.
    // The edge (0, 0) to (4, 0) leaves (1, 0) and (3, 0); its old ends disappear.
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i];
      const Vec2 b = outline[(i + 1) % outline.size()];
      cut.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y});
      cut.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y});
    }
    outline = std::move(cut);
  }
  return outline;
}

// Two segments cross when each has the other's ends strictly on opposite sides. For (0,0)-(2,2)
// and (0,2)-(2,0) the products are 4, -4 and -4, 4, so they do. A zero product means an end lies
// on the other's line, and such a touch does not count.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const double abC = Cross(b - a, c - a), abD = Cross(b - a, d - a);
  const double cdA = Cross(d - c, a - c), cdB = Cross(d - c, b - c);
  return ((abC > 0) != (abD > 0)) && ((cdA > 0) != (cdB > 0)) && abC != 0 && abD != 0 && cdA != 0 &&
         cdB != 0;
}

// The first pair of edges that are not neighbours and cross, as "i and j"; "" when none.
std::string FirstCrossing(const Contour& outline) {
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Starts two edges on because edge i + 1 shares a point with edge i. Each pair is tried once.
    for (std::size_t j = i + 2; j < n; ++j) {
      // The last edge ends at point 0, where edge 0 begins, so these two are neighbours as well.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
        return std::to_string(i) + "-" + std::to_string(i + 1) + " and " + std::to_string(j) + "-" +
               std::to_string((j + 1) % n);
    }
  }
  return "";
}

class Reader {
 public:
  explicit Reader(const std::string& label) : label_(label) {}

  // Callers rely on this never returning: the code after a failed check uses the value without
  // testing it again. An empty place leaves just the label before the message.
  [[noreturn]] void Fail(const std::string& place, const std::string& message) const {
    throw ToyModelError(label_ + ": " + (place.empty() ? "" : place + ": ") + message);
  }

  // Refuses fields it does not know, so a misspelt "rotation" is reported and not read as a
  // missing one, which would mean no turn.
  void OnlyKeys(const Json& object, std::initializer_list<std::string_view> keys,
                const std::string& place) const {
    for (const auto& [key, value] : object.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end())
        Fail(place, "unknown field \"" + key + "\"");
    }
  }

  std::array<double, 3> Triple(const Json& part, const char* key, const std::string& place,
                               bool positive) const {
    std::array<double, 3> result{};
    // A missing field gives zeros, which suits position and rotation. Shape checks that a size is
    // there before it calls this.
    if (!part.contains(key)) return result;
    const Json& value = part[key];
    if (!value.is_array() || value.size() != 3)
      Fail(place, std::string(key) + " is not three numbers");
    for (std::size_t i = 0; i < 3; ++i) {
      if (!value[i].is_number()) Fail(place, std::string(key) + " is not three numbers");
      result[i] = value[i].get<double>();
      if (!std::isfinite(result[i]) || (positive && result[i] <= 0))
        Fail(place, std::string(key) +
                        (positive ? " needs three positive numbers" : " is not three numbers"));
    }
    return result;
  }

  Contour Outline(const Json& part, const std::string& place) const {
    // A missing outline becomes null and fails the same test as one that is not a list.
    const Json& points = part.contains("outline") ? part["outline"] : Json();
    if (!points.is_array() || points.size() < 3)
      Fail(place, "an extrusion needs an outline of at least three [x, y] points");
    Contour outline;
    for (const Json& point : points) {
      // The points read so far give the index of this one, counted from 0 as in the crossing
      // message; parts are counted from 1.
      if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
        Fail(place, "outline point " + std::to_string(outline.size()) + " is not [x, y]");
      outline.push_back({point[0].get<double>(), point[1].get<double>()});
    }
    // The shoelace sum: 2 for a unit square, negative when the points run the other way round.
    // Only its size is tested, so both directions are accepted.
    double twiceArea = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
      twiceArea += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (std::abs(twiceArea) < 1e-9) Fail(place, "the outline encloses no area");
    // Tested before smoothing, so the edge numbers in the message are those of the points in the
    // file.
    if (const std::string crossing = FirstCrossing(outline); !crossing.empty())
      Fail(place, "the outline crosses itself (edges " + crossing + ")");
    int smooth = 0;
    if (part.contains("smooth")) {
      // The type is tested first because get<int>() throws the library's own exception on a value
      // that is not a number. 2.0 is refused too, as it is not stored as an integer.
      if (!part["smooth"].is_number_integer() || part["smooth"].get<int>() < 0 ||
          part["smooth"].get<int>() > kMostSmoothing)
        Fail(place, "smooth is a whole number from 0 to " + std::to_string(kMostSmoothing));
      smooth = part["smooth"].get<int>();
    }
    return Smoothed(std::move(outline), smooth);
  }

  void Shape(const Json& json, ToyPart& part) const {
    const std::string& place = part.path;
    if (!json.contains("shape")) {
      // A joint draws nothing, so fields that describe a shape are an error here and not ignored.
      for (const char* key : {"size", "color", "outline", "depth", "smooth"}) {
        if (json.contains(key)) Fail(place, std::string(key) + " given without a shape");
      }
      return;
    }
    if (!json["shape"].is_string()) Fail(place, "shape is not a name");
    part.shape = json["shape"].get<std::string>();
    const bool solid =
        std::find(std::begin(kSolids), std::end(kSolids), part.shape) != std::end(kSolids);
    if (!solid && part.shape != "extrusion")
      Fail(place, "unknown shape \"" + part.shape +
                      "\" (box, sphere, cylinder, capsule, cone or extrusion)");
    if (solid) {
      for (const char* key : {"outline", "depth", "smooth"}) {
        if (json.contains(key)) Fail(place, std::string(key) + " belongs to an extrusion");
      }
      if (!json.contains("size")) Fail(place, "a " + part.shape + " needs a size");
      part.size = Triple(json, "size", place, true);
    } else {
      if (json.contains("size")) Fail(place, "an extrusion takes an outline and a depth, no size");
      part.outline = Outline(json, place);
      if (!json.contains("depth") || !json["depth"].is_number() ||
          !(json["depth"].get<double>() > 0))
        Fail(place, "an extrusion needs a positive depth");
      part.depth = json["depth"].get<double>();
    }
    if (!json.contains("color") || !json["color"].is_string())
      Fail(place, "a shape needs a color from the palette (" + PaletteNames() + ")");
    const std::string color = json["color"].get<std::string>();
    const Rgba* found = palette::Find(color);
    if (!found) Fail(place, "unknown color \"" + color + "\"; the palette has " + PaletteNames());
    part.color = *found;
  }

  // Calls itself for nested parts, with the parent's path as the prefix; "" stands for the model's
  // root.
  std::vector<ToyPart> Parts(const Json& list, const std::string& parent) {
    if (!list.is_array()) Fail(parent, "parts is not a list");
    std::vector<ToyPart> parts;
    for (const Json& json : list) {
      // Names the part by its position, as in "Body: part 2", until its name has been checked;
      // from then on messages use its path.
      const std::string where = parent.empty()
                                    ? "part " + std::to_string(parts.size() + 1)
                                    : parent + ": part " + std::to_string(parts.size() + 1);
      if (!json.is_object()) Fail(where, "not an object");
      if (!json.contains("name") || !json["name"].is_string() ||
          !IsPlainName(json["name"].get<std::string>()))
        Fail(where, "needs a name of letters and digits");
      // The reference stays valid through the recursion below, which fills a list of its own and
      // does not grow this one.
      ToyPart& part = parts.emplace_back();
      part.name = json["name"].get<std::string>();
      part.path = parent.empty() ? part.name : parent + "/" + part.name;
      // Names are unique in the whole model, not just among siblings, because ToyPrefab::MeshName
      // leaves out the path: two extrusions called "Hand" under different arms would share one
      // mesh name.
      if (!names_.insert(part.name).second)
        Fail(part.path, "another part is already named \"" + part.name + "\"");
      OnlyKeys(json,
               {"name", "shape", "size", "outline", "depth", "smooth", "color", "position",
                "rotation", "parts"},
               part.path);
      Shape(json, part);
      part.position = Triple(json, "position", part.path, false);
      part.rotation = Triple(json, "rotation", part.path, false);
      if (json.contains("parts")) part.parts = Parts(json["parts"], part.path);
    }
    return parts;
  }

 private:
  // A reference, so the label must outlive the Reader; Parse keeps both only for the length of its
  // call.
  const std::string& label_;
  std::set<std::string> names_;
};

void CollectParts(const std::vector<ToyPart>& parts, std::vector<const ToyPart*>& out) {
  for (const ToyPart& part : parts) {
    out.push_back(&part);
    CollectParts(part.parts, out);
  }
}

}  // namespace

ToyModel ToyModel::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ToyModelError(file.string() + ": cannot open");
  std::ostringstream text;
  text << in.rdbuf();
  // "Duck.json" gives the model name "ToyDuck".
  return Parse(text.str(), file.string(), "Toy" + file.stem().string());
}

ToyModel ToyModel::Parse(std::string_view text, const std::string& label, std::string name) {
  Reader reader(label);
  Json json;
  try {
    json = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    // Turned into a ToyModelError, so the message starts with the label like the others.
    reader.Fail("", std::string("not valid JSON: ") + error.what());
  }
  if (!IsPlainName(name)) reader.Fail("", "the file name must be letters and digits");
  if (!json.is_object()) reader.Fail("", "not a JSON object");
  reader.OnlyKeys(json, {"animator", "parts"}, "");
  ToyModel model;
  model.name = std::move(name);
  if (json.contains("animator")) {
    if (!json["animator"].is_string() || !IsPlainName(json["animator"].get<std::string>()))
      reader.Fail("", "animator is not a controller's name");
    model.animator = json["animator"].get<std::string>();
  }
  // empty() also holds for null and {}. It is false for a number or a string, which Parts then
  // refuses as not a list.
  if (!json.contains("parts") || json["parts"].empty()) reader.Fail("", "the model has no parts");
  model.parts = reader.Parts(json["parts"], "");
  return model;
}

// The pointers lead into this model's own lists, so they must not be used once it is destroyed or
// its parts change.
std::vector<const ToyPart*> ToyModel::AllParts() const {
  std::vector<const ToyPart*> all;
  CollectParts(parts, all);
  return all;
}

}  // namespace assetgen
