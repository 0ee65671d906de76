// The exported extractor and the host's entity-existence callback. What exists so far is
// their shape: the extractor keeps its analyser and the callback, and the cache of elaborated
// netlists that clear_topdown_mgr empties is not built yet.
#ifndef HDLX2_EXTRACTOR_H
#define HDLX2_EXTRACTOR_H

#include <string>

namespace new_dravik {

class HDLX2_ANALYZER;

// Implemented by the host: asked by the extractor about entities it cannot find itself.
class HDLX2_ENTITY_EXISTENCE_CHECKER {
public:
    HDLX2_ENTITY_EXISTENCE_CHECKER() = default;
    HDLX2_ENTITY_EXISTENCE_CHECKER(const HDLX2_ENTITY_EXISTENCE_CHECKER &) = default;
    HDLX2_ENTITY_EXISTENCE_CHECKER &operator=(const HDLX2_ENTITY_EXISTENCE_CHECKER &) = default;
    virtual ~HDLX2_ENTITY_EXISTENCE_CHECKER();
    virtual bool entity_exists(const std::string &name, const std::string &library) = 0;
    virtual bool entity_exists_in_any_library(const std::string &name) = 0;
};

class HDLX2_EXTRACTOR {
public:
    explicit HDLX2_EXTRACTOR(HDLX2_ANALYZER *analyzer = nullptr) : m_analyzer(analyzer) {}
    HDLX2_EXTRACTOR(const HDLX2_EXTRACTOR &) = default;
    HDLX2_EXTRACTOR(HDLX2_EXTRACTOR &&) = default;
    HDLX2_EXTRACTOR &operator=(const HDLX2_EXTRACTOR &) = default;
    HDLX2_EXTRACTOR &operator=(HDLX2_EXTRACTOR &&) = default;
    ~HDLX2_EXTRACTOR() = default;

    // The checker is the host's (not owned).
    void set_entity_existence_checker(HDLX2_ENTITY_EXISTENCE_CHECKER *checker) { m_checker = checker; }
    HDLX2_ENTITY_EXISTENCE_CHECKER *get_entity_existence_checker() const { return m_checker; }

    // Deletes the cache of elaborated netlists when there is one.
    static void clear_topdown_mgr();

private:
    HDLX2_ANALYZER *m_analyzer;
    void *m_state = nullptr;
    HDLX2_ENTITY_EXISTENCE_CHECKER *m_checker = nullptr;
};

}  // namespace new_dravik

#endif
