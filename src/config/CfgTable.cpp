/*
 * Builds a table from a file's text, line by line, and words the messages about bad and extra
 * cells. Each row is made through the definition's make, stored in rows, and indexed by Id and by
 * key. Rows live on the heap, so the raw pointers in byKey stay valid while rows grows and when
 * the finished table moves into out. A bad cell ends the parse with out untouched.
 */
#include "config/CfgTable.h"

std::string CfgParseResult::Describe(const CfgTableDef& def) const {
    if (ok) return "";
    return def.file + " line " + std::to_string(line) + ", cell " + std::to_string(cell) + " (" + column +
           ") \"" + text + "\": " + why;
}

std::string CfgParseResult::Describe(const CfgTableDef& def, const CfgExtraCells& e) {
    return def.file + " line " + std::to_string(e.line) + " (Id " + std::to_string(e.id) +
           "): " + std::to_string(e.extra) + " cell(s) after the last of its " +
           std::to_string(def.columns.size() + 1) + " columns, ignored";
}

CfgParseResult ParseCfgTable(const CfgTableDef& def, std::string_view text, CfgTable& out) {
    CfgParseResult result;
    CfgTable table;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::unordered_map<int, int> idLine;
    std::unordered_map<std::string, int> keyLine;
    int lineNo = 0;
    size_t start = 0;
    // With <= a last line without LF is still read: for "a\nb" the second round finds no LF, takes
    // end = 3 and sets start to 4, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        std::unique_ptr<BaseCfg> row;
        try {
            CfgRowReader reader(line);
            row = def.make(reader);
            if (size_t extra = reader.ExtraCells()) result.extras.push_back({lineNo, row->Id, extra});
        } catch (const CfgParseError& e) {
            result.ok = false;
            result.line = lineNo;
            result.cell = e.cell;
            result.column = e.column;
            result.text = e.text;
            result.why = e.what();
            return result;  // nothing of this table is stored
        }
        const BaseCfg* raw = row.get();
        auto [it, fresh] = table.byId.try_emplace(raw->Id, table.rows.size());
        if (fresh) {
            table.rows.push_back(std::move(row));
            idLine[raw->Id] = lineNo;
        } else {
            result.repeats.push_back({lineNo, idLine[raw->Id], "Id " + std::to_string(raw->Id)});
            // The later row wins, in the first one's place; the superseded row leaves the key index.
            const BaseCfg* old = table.rows[it->second].get();
            auto oldKey = table.byKey.find(old->GetUniqueKey());
            // This must happen before the old row is destroyed below, or byKey would keep a
            // dangling pointer. A key that another row has since taken over is left alone.
            if (oldKey != table.byKey.end() && oldKey->second == old) table.byKey.erase(oldKey);
            table.rows[it->second] = std::move(row);
        }
        std::string key = raw->GetUniqueKey();
        if (def.HasKey()) {
            // keyLine keeps the first line of a key, so a third row with it is still reported
            // against the first.
            auto [kit, kfresh] = keyLine.try_emplace(key, lineNo);
            if (!kfresh) result.repeats.push_back({lineNo, kit->second, "key " + key});
        }
        table.byKey[std::move(key)] = raw;
    }
    out = std::move(table);
    return result;
}
