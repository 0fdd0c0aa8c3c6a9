// The one file that links GDAL: reading a planning unit layer and writing the solutions'
// GeoPackage, built as the module that LoadMapModule loads.

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "map/map_failure.h"
#include "map/map_module.h"

namespace velmor::map {

namespace {

// Reads a planning unit layer into plain LayerData, and writes a GeoPackage copy of such a layer
// with columns of values added, both through GDAL. Either way the source is opened by OpenVector
// and its layer picked by ChooseLayer, so the same file and layer name lead to the same layer.
// Reading flattens geometries into lists of points and sorts out the fields that can hold ids.
// Writing goes through the source features again and joins the values by position, so these must
// stand in the layer's reading order. Layers belong to their dataset, which must outlive their
// use.
struct DatasetClose {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetClose>;

// GDAL records its last message even under the quiet handler and keeps it until a reset, so a
// caller runs CPLErrorReset before the call whose reason it wants.
std::string LastGdalError() {
  const char* message = CPLGetLastErrorMsg();
  return message && *message ? message : "GDAL gives no reason";
}

// GDAL's messages go into the failures, not onto stderr, while one lives.
struct QuietGdal {
  // GDAL stacks handlers per thread, so the object must end on the thread that made it; a copy
  // would pop the handler twice.
  QuietGdal() { CPLPushErrorHandler(CPLQuietErrorHandler); }
  ~QuietGdal() { CPLPopErrorHandler(); }
  QuietGdal(const QuietGdal&) = delete;
  QuietGdal& operator=(const QuietGdal&) = delete;
};

Dataset OpenVector(const std::string& file) {
  std::error_code error;
  // With the error code this check does not throw; a path that cannot be examined is reported as
  // missing too.
  if (!std::filesystem::exists(file, error)) throw MapError(file + " does not exist");
  CPLErrorReset();
  Dataset dataset(GDALDataset::Open(file.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (dataset) return dataset;
  // Kept before the raster attempt below, which can replace GDAL's last message with its own.
  const std::string reason = LastGdalError();
  if (Dataset(GDALDataset::Open(file.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY))) {
    throw MapError(file + " is a raster, not a vector file of planning units");
  }
  throw MapError("GDAL cannot open " + file + " as a vector file: " + reason);
}

// Goes by the type the layer declares, not by its features. Flattening drops Z and M, so polygons
// with heights count, while a layer of unknown type does not.
bool HasPolygons(OGRLayer& layer) {
  const OGRwkbGeometryType type = wkbFlatten(layer.GetGeomType());
  return type == wkbPolygon || type == wkbMultiPolygon || type == wkbCurvePolygon ||
         type == wkbMultiSurface || type == wkbSurface;
}

// A given name decides alone. Without one, a file with the layers roads (lines) and units
// (polygons) gives units, and two polygon layers make the choice fail with the names of all
// layers.
OGRLayer& ChooseLayer(GDALDataset& dataset, const std::string& file, const std::string& name) {
  if (!name.empty()) {
    OGRLayer* layer = dataset.GetLayerByName(name.c_str());
    if (layer == nullptr) throw MapError(file + " has no layer " + name);
    return *layer;
  }
  std::vector<OGRLayer*> polygons;
  std::string names;
  for (OGRLayer* layer : dataset.GetLayers()) {
    names += (names.empty() ? "" : ", ") + std::string(layer->GetName());
    if (HasPolygons(*layer)) polygons.push_back(layer);
  }
  // A lone layer is taken whatever type it declares, so a layer of unknown type still opens
  // without being named.
  if (dataset.GetLayerCount() == 1) return *dataset.GetLayer(0);
  if (polygons.size() == 1) return *polygons[0];
  if (dataset.GetLayerCount() == 0) throw MapError(file + " holds no layer");
  throw MapError(file + " holds several layers (" + names + "): name one as FILE:LAYER");
}

// Keeps X and Y only; heights and measures are dropped.
std::vector<LayerPoint> Points(const OGRSimpleCurve& curve) {
  std::vector<LayerPoint> points(static_cast<std::size_t>(curve.getNumPoints()));
  for (int i = 0; i < curve.getNumPoints(); ++i) {
    points[static_cast<std::size_t>(i)] = {curve.getX(i), curve.getY(i)};
  }
  return points;
}

// Relies on the numeric order of GeometryKind, so reordering its enumerators changes which kind a
// mixed collection gets.
GeometryKind Widest(GeometryKind a, GeometryKind b) {
  return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

// Appends to the feature and calls itself for collections, so nested parts end up in one flat
// list. A multipolygon of two polygons with one hole each gives four parts, and nothing marks
// which rings are holes.
void AddGeometry(const OGRGeometry& geometry, LayerFeature& feature) {
  switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint: {
      const auto& point = *geometry.toPoint();
      // An empty point has no coordinates to draw, so it leaves both parts and kind as they were.
      if (point.IsEmpty()) return;
      feature.parts.push_back({{point.getX(), point.getY()}});
      feature.kind = Widest(feature.kind, GeometryKind::Point);
      return;
    }
    case wkbLineString:
      feature.parts.push_back(Points(*geometry.toLineString()));
      feature.kind = Widest(feature.kind, GeometryKind::Line);
      return;
    case wkbPolygon:
      for (const OGRLinearRing* ring : *geometry.toPolygon()) {
        feature.parts.push_back(Points(*ring));
      }
      feature.kind = Widest(feature.kind, GeometryKind::Polygon);
      return;
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
      for (const OGRGeometry* part : *geometry.toGeometryCollection()) AddGeometry(*part, feature);
      return;
    default:
      // Curves and surfaces as the straight segments that approximate them.
      if (geometry.hasCurveGeometry()) {
        // The linear form is a new geometry owned here; having no curves left, it takes one of the
        // cases above when passed back in.
        const std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
        if (linear) AddGeometry(*linear, feature);
      }
      return;
  }
}

// Gives for example "WGS 84 (EPSG:4326)"; the part in parentheses needs both an authority and a
// code.
std::string SystemName(const OGRSpatialReference& system) {
  const char* name = system.GetName();
  std::string text = name ? name : "an unnamed coordinate system";
  const char* authority = system.GetAuthorityName(nullptr);
  const char* code = system.GetAuthorityCode(nullptr);
  if (authority && code) text += std::string(" (") + authority + ':' + code + ')';
  return text;
}

// Compares each further geometry field with the first, where two fields without a system count as
// equal. If the first has none, or the layer has no geometry field, the last note replaces one set
// in the loop.
void ReadCoordinateSystem(OGRLayer& layer, LayerData& data) {
  OGRFeatureDefn& definition = *layer.GetLayerDefn();
  const OGRSpatialReference* first = nullptr;
  for (int g = 0; g < definition.GetGeomFieldCount(); ++g) {
    const OGRSpatialReference* system = definition.GetGeomFieldDefn(g)->GetSpatialRef();
    if (g == 0) {
      first = system;
      continue;
    }
    if ((system == nullptr) != (first == nullptr) || (system && first && !system->IsSame(first))) {
      data.coordinateNote =
          "its geometry fields have different coordinate systems: drawn in "
          "the first one's";
    }
  }
  if (first) {
    data.coordinateSystem = SystemName(*first);
  } else {
    data.coordinateNote = "it has no coordinate system: drawn in its own coordinates";
  }
}

// Holds no state between calls: each one opens its own datasets and closes them on return or on a
// throw.
class GdalMapModule final : public MapModule {
 public:
  // GDAL registers its drivers once however often it is asked.
  GdalMapModule() { GDALAllRegister(); }

  LayerData ReadLayer(const std::string& file, const std::string& name) const override {
    // Declared before the dataset so that it is destroyed after it, which keeps messages from
    // closing the dataset quiet as well.
    const QuietGdal quiet;
    const Dataset dataset = OpenVector(file);
    OGRLayer& layer = ChooseLayer(*dataset, file, name);
    LayerData data;
    data.file = file;
    data.layer = layer.GetName();
    ReadCoordinateSystem(layer, data);

    OGRFeatureDefn& definition = *layer.GetLayerDefn();
    // candidates, real, whole and data.idFields share one index per number field until the loop at
    // the end erases from idFields.
    std::vector<int> candidates;
    std::vector<bool> real;
    for (int f = 0; f < definition.GetFieldCount(); ++f) {
      const OGRFieldDefn& field = *definition.GetFieldDefn(f);
      const OGRFieldType type = field.GetType();
      if (type == OFTInteger || type == OFTInteger64 || type == OFTReal) {
        candidates.push_back(f);
        real.push_back(type == OFTReal);
        data.idFields.push_back({field.GetNameRef(), {}});
      } else {
        data.otherFields.push_back(field.GetNameRef());
      }
    }
    std::vector<bool> whole(candidates.size(), true);
    layer.ResetReading();
    for (auto& feature : layer) {
      LayerFeature drawn;
      if (const OGRGeometry* geometry = feature->GetGeometryRef()) AddGeometry(*geometry, drawn);
      // Added even when the feature has no geometry, so that features[i] and values[i] of every id
      // field speak of the same feature.
      data.features.push_back(std::move(drawn));
      for (std::size_t c = 0; c < candidates.size(); ++c) {
        std::optional<std::int64_t> value;
        if (feature->IsFieldSetAndNotNull(candidates[c])) {
          if (real[c]) {
            const double number = feature->GetFieldAsDouble(candidates[c]);
            // Below 9e15 a double holds every whole number exactly. 12.0 becomes the id 12, while
            // 12.5, NaN, an infinity or anything larger rules the whole field out; a null only
            // leaves its own value empty.
            if (number == std::floor(number) && std::fabs(number) < 9e15) {
              value = static_cast<std::int64_t>(number);
            } else {
              whole[c] = false;
            }
          } else {
            value = feature->GetFieldAsInteger64(candidates[c]);
          }
        }
        data.idFields[c].values.push_back(value);
      }
    }
    // A Real field with a fraction holds no ids.
    for (std::size_t c = candidates.size(); c-- > 0;) {
      // Going from the last to the first keeps the lower indexes valid while entries are erased.
      if (whole[c]) continue;
      data.otherFields.push_back(data.idFields[c].name);
      data.idFields.erase(data.idFields.begin() + static_cast<std::ptrdiff_t>(c));
    }
    return data;
  }

  void WriteLayer(const LayerWrite& write) const override {
    const QuietGdal quiet;
    const Dataset source = OpenVector(write.sourceFile);
    OGRLayer& layer = ChooseLayer(*source, write.sourceFile, write.sourceLayer);
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
    if (driver == nullptr) throw MapError("this GDAL has no GeoPackage driver");

    const std::filesystem::path out(write.out);
    // The copy grows beside the target, so the rename stays within one directory: out/plan.gpkg is
    // built as out/.plan.partial.gpkg. Until the rename, an existing target is untouched.
    const std::filesystem::path partial =
        out.parent_path() / ("." + out.stem().string() + ".partial" + out.extension().string());
    std::error_code error;
    // Clears what an interrupted write may have left; a file that is not there is no error.
    std::filesystem::remove(partial, error);
    try {
      CPLErrorReset();
      Dataset target(driver->Create(partial.string().c_str(), 0, 0, 0, GDT_Unknown, nullptr));
      if (!target) throw MapError("GDAL cannot write " + write.out + ": " + LastGdalError());
      CopyInto(*target, layer, write);
      // Closing the dataset writes out what GDAL still holds, so it must come before the rename;
      // the layers obtained from it are invalid afterwards.
      target.reset();
      std::filesystem::rename(partial, out);
    } catch (const std::filesystem::filesystem_error& failure) {
      std::filesystem::remove(partial, error);
      throw MapError("cannot replace " + write.out + ": " + failure.code().message());
    } catch (...) {
      // The target dataset was already closed as the exception left the try block, so the partial
      // file is no longer open when it is removed.
      std::filesystem::remove(partial, error);
      throw;
    }
  }

 private:
  // Creates the id field first and the value columns after it, an order the field numbers below
  // depend on. Other attributes of the source are not carried over.
  static void CopyInto(GDALDataset& target, OGRLayer& layer, const LayerWrite& write) {
    OGRFeatureDefn& definition = *layer.GetLayerDefn();
    OGRSpatialReference* system = layer.GetSpatialRef();
    OGRLayer* out = target.CreateLayer(layer.GetName(), system, layer.GetGeomType(), nullptr);
    if (out == nullptr) throw MapError("GDAL cannot write " + write.out + ": " + LastGdalError());
    const int idIndex = definition.GetFieldIndex(write.idField.c_str());
    if (idIndex < 0) throw MapError(write.sourceFile + " has no field " + write.idField);
    auto create = [&](const std::string& name, OGRFieldType type) {
      OGRFieldDefn field(name.c_str(), type);
      if (out->CreateField(&field) != OGRERR_NONE)
        throw MapError("GDAL cannot write " + write.out + ": " + LastGdalError());
    };
    create(write.idField, OFTInteger64);
    for (const LayerColumn& column : write.columns) {
      create(column.name, column.real ? OFTReal : OFTInteger);
    }
    // One transaction around all features spares GeoPackage, which is an SQLite database, a commit
    // for each insert.
    if (out->StartTransaction() != OGRERR_NONE) {
      throw MapError("GDAL cannot write " + write.out + ": " + LastGdalError());
    }
    layer.ResetReading();
    std::size_t index = 0;
    for (auto& feature : layer) {
      OGRFeature copy(out->GetLayerDefn());
      if (const OGRGeometry* geometry = feature->GetGeometryRef()) copy.SetGeometry(geometry);
      if (feature->IsFieldSetAndNotNull(idIndex)) {
        // The id is read as a double and rounded because the source field may be Real, while the
        // copy's is a 64-bit integer.
        copy.SetField(0, static_cast<GIntBig>(std::llround(feature->GetFieldAsDouble(idIndex))));
      }
      for (std::size_t c = 0; c < write.columns.size(); ++c) {
        const auto& values = write.columns[c].values;
        // Field 0 is the id, so column c lies at c + 1.
        const int field = static_cast<int>(c) + 1;
        // A column shorter than the layer, or an empty entry in it, gives null rather than 0.
        if (index >= values.size() || !values[index]) {
          copy.SetFieldNull(field);
        } else if (write.columns[c].real) {
          copy.SetField(field, *values[index]);
        } else {
          copy.SetField(field, static_cast<int>(*values[index]));
        }
      }
      if (out->CreateFeature(&copy) != OGRERR_NONE) {
        throw MapError("GDAL cannot write " + write.out + ": " + LastGdalError());
      }
      // Counts every source feature, with or without geometry or id, to stay in step with the
      // values.
      ++index;
    }
    if (out->CommitTransaction() != OGRERR_NONE) {
      throw MapError("GDAL cannot write " + write.out + ": " + LastGdalError());
    }
  }
};

}  // namespace

}  // namespace velmor::map

// C linkage keeps the name unmangled and the visibility exports it, so it can be looked up by name
// in the loaded module. The caller takes ownership of the object, whose code lives in this module,
// so the module must stay loaded as long as the object is used.
extern "C" __attribute__((visibility("default"))) velmor::map::MapModule* VelmorNewMapModule() {
  return new velmor::map::GdalMapModule();
}
