#include "cli/batch_command.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/answer_report.h"
#include "cli/batch_line.h"
#include "cli/line_reader.h"
#include "cli/processors.h"
#include "cli/search_message.h"
#include "framework/exit_codes.h"
#include "searches/distance_tables.h"
#include "searches/ordered_runner.h"
#include "searches/search_grid.h"
#include "searches/search_query.h"
#include "searches/worker_queries.h"

namespace {

// Lines go to the threads this many at a time, so that handing them over
// costs little beside their searches.
constexpr std::size_t kChunkLines = 256;

// A line as read: a request, or a malformed line to be answered with its error.
struct NumberedLine {
  std::int64_t number;
  BatchLine line;
};

// Lines handed to a thread at once, and what they write, in their order.
// A chunk is used again once its answers are written, with the room its
// lines and answers took, so that a batch of any length allocates no more
// once every thread has had its chunks.
struct Chunk {
  std::vector<NumberedLine> lines;
  std::string out;
  std::string err;
};

// Where a diagnostic of a line points, "line N: ".
std::string LineWhere(std::int64_t number) { return "line " + std::to_string(number) + ": "; }

void AnswerChunk(Chunk& chunk, CSearchQuery& query, const CommandOptions& options) {
  std::string& out = chunk.out;
  std::string& err = chunk.err;
  for (const NumberedLine& numbered : chunk.lines) {
    const BatchLine& line = numbered.line;
    if (line.kind == BatchLine::Kind::kMalformed) {
      AppendDiagnostic(err, LineWhere(numbered.number), line.error);
      if (options.json) {
        AppendJsonLineError(out, numbered.number, line.error);
      } else {
        AppendTextLineError(out, numbered.number, line.error);
      }
      continue;
    }
    const PixelRequest& r = line.request;
    const SearchAnswer& answer = query.Ask(options.search, r.sx, r.sy, r.dx, r.dy);
    if (const std::optional<std::string> message = TakeSearchMessage()) {
      AppendDiagnostic(err, LineWhere(numbered.number), *message);
    }
    if (options.json) {
      AppendJsonLine(out, answer);
    } else {
      AppendTextLine(out, answer);
    }
  }
}

// The chunks of one batch, made as they are first needed: at most one per
// job that the runner holds at once, and the one being filled. Only the
// thread that reads the lines takes and gives back chunks; a thread that
// answers one touches nothing else.
class CChunkStock {
 public:
  [[nodiscard]] Chunk* Take() {
    if (m_spare.empty()) {
      m_chunks.push_back(std::make_unique<Chunk>());
      m_chunks.back()->lines.reserve(kChunkLines);
      return m_chunks.back().get();
    }
    Chunk* chunk = m_spare.back();
    m_spare.pop_back();
    return chunk;
  }
  void GiveBack(Chunk* chunk) {
    chunk->lines.clear();
    chunk->out.clear();
    chunk->err.clear();
    m_spare.push_back(chunk);
  }

 private:
  std::vector<std::unique_ptr<Chunk>> m_chunks;
  std::vector<Chunk*> m_spare;
};

// Whether standard input has bytes, or its end, to read at once.
bool InputWaiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

}  // namespace

int RunBatchCommand(const CommandOptions& options, const TileMap& map) {
  const std::size_t workers = options.jobs ? *options.jobs : AvailableProcessors();
  const CSearchGrid grid(map);
  CDistanceTables tables(grid);
  CWorkerQueries queries(grid, tables, workers);
  CChunkStock stock;
  COrderedRunner<Chunk*> runner(queries.Workers(), [&stock](Chunk*& chunk) {
    WriteErr(chunk->err);
    WriteOut(chunk->out);
    stock.GiveBack(chunk);
  });

  Chunk* pending = stock.Take();
  const auto submit = [&] {
    if (pending->lines.empty()) {
      return;
    }
    runner.Submit([chunk = pending, &queries, &options](std::size_t worker) {
      AnswerChunk(*chunk, queries[worker], options);
      return chunk;
    });
    pending = stock.Take();
  };
  // Standard input in chunks. Before it waits for more, every line read so
  // far is answered and written, so that a program that writes one request
  // and waits for its answer is served at once, while a file is answered
  // in large writes with every thread busy.
  CLineReader reader([&](char* buffer, std::size_t capacity) -> std::ptrdiff_t {
    if (!InputWaiting()) {
      submit();
      runner.Finish();
      std::fflush(stdout);
    }
    for (;;) {
      const ssize_t got = read(STDIN_FILENO, buffer, capacity);
      if (got >= 0 || errno != EINTR) {
        return got;
      }
    }
  });

  bool malformed = false;
  for (;;) {
    const CLineReader::Line line = reader.Next();
    if (line.kind == CLineReader::Line::Kind::kEnd) {
      break;
    }
    if (line.kind == CLineReader::Line::Kind::kError) {
      const int error = errno;
      // The lines before are answered first, as they would be without the failure.
      submit();
      runner.Finish();
      Diagnose("", std::string("cannot read standard input: ") + std::strerror(error));
      return FinishOutput(kExitIoError);
    }
    NumberedLine numbered{line.number, {}};
    if (line.kind == CLineReader::Line::Kind::kTooLong) {
      numbered.line = {BatchLine::Kind::kMalformed, {},
                       "longer than " + std::to_string(CLineReader::kMaxLineBytes) + " bytes"};
    } else {
      numbered.line = ReadBatchLine(line.text, options.unit);
    }
    if (numbered.line.kind == BatchLine::Kind::kBlank) {
      continue;
    }
    malformed = malformed || numbered.line.kind == BatchLine::Kind::kMalformed;
    pending->lines.push_back(std::move(numbered));
    if (pending->lines.size() == kChunkLines) {
      submit();
    }
  }
  submit();
  runner.Finish();
  return FinishOutput(malformed ? kExitDataError : kExitFound);
}
