#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include "explorer/document/map_tiles.h"

class QUndoStack;

enum class Marker : std::uint8_t { kStart, kDestination };

// The map being edited, the file it belongs to, the stack of its edits and
// the two markers a path is searched between. The map changes only through
// the commands on the stack, so that every edit can be undone.
class CMapDocument : public QObject {
  Q_OBJECT

 public:
  explicit CMapDocument(QObject* parent = nullptr);

  [[nodiscard]] const MapTiles& Values() const { return m_values; }
  [[nodiscard]] std::int32_t Value(MapTile tile) const { return m_values[MapIndexOf(tile)]; }
  [[nodiscard]] QUndoStack* UndoStack() const { return m_pUndoStack; }

  // The file the map was opened from or saved to; empty for a new map.
  [[nodiscard]] const QString& FilePath() const { return m_filePath; }
  // Edited since it was opened or saved.
  [[nodiscard]] bool IsModified() const;

  // A map from a file, or a new one (empty path): no edits to undo,
  // unmodified. `partialNote` says what of the file was left unread, when
  // the reading ended before the map was full. A new map may have a name
  // of its own, which a copy takes from what it copies; a save asks where.
  void Reset(const MapTiles& values, const QString& filePath, const QString& partialNote = {},
             const QString& untitledName = {});
  // The name a new map goes by until it is saved; empty when it has none
  // of its own, or has a file.
  [[nodiscard]] const QString& UntitledName() const { return m_untitledName; }
  // The map was written to `filePath`.
  void MarkSaved(const QString& filePath);
  // What the file the map came from holds beyond what was read; empty when
  // it was read whole. Saving over it loses that part.
  [[nodiscard]] const QString& PartialNote() const { return m_partialNote; }

  // For the edit commands.
  void SetValues(const MapTiles& values);

  // A marker's position in map pixels, the centre of its tile; it may lie
  // beside the map, where the path request refuses it.
  [[nodiscard]] QPoint MarkerAt(Marker marker) const {
    return marker == Marker::kStart ? m_start : m_destination;
  }
  void SetMarker(Marker marker, QPoint pixel);

 signals:
  void ValuesChanged();
  void MarkersChanged();
  void FilePathChanged(const QString& filePath);
  void ModifiedChanged(bool modified);

 private:
  MapTiles m_values{};
  QString m_filePath;
  QString m_partialNote;
  QString m_untitledName;
  QUndoStack* m_pUndoStack;
  QPoint m_start;
  QPoint m_destination;
};
