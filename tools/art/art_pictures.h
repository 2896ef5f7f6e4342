#pragma once

// Pictures described wholly by vector layers (see vector_art.h) in the JSON sources:
//
//   "pictures": { "<name>": { "type": "BITMAP", "size": [w, h], "logical": [w, h],
//                             "background": colour (transparent when missing),
//                             "format": "PNG" or "JPG", "layers": [...] } }
//
// The shapes a file's layers refer to come from the file's own "shapes" and from the shapes shared
// by every source, resources/common/shapes.json.

#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>

class ArtOutput;

// The shared shapes merged with the "shapes" of `root` (the file's own win on equal names).
QJsonObject fnArtShapes(const QJsonObject& root, ArtOutput& errors);

// Renders one picture at its size, or at `pixels` when that is valid (the design is scaled).
QImage fnRenderPicture(const QJsonObject& picture, const QJsonObject& shapes, ArtOutput& errors,
    const QString& where, QSize pixels = QSize());

// Renders every picture of the source file's "pictures" into the bundle.
void fnAddPictures(ArtOutput& bundle, const QString& sourceFile);
