// The memory allocation manager: regions of an address space handed out by a policy object
// whose offset is random under constraints; released regions may be reused.

typedef class m45_mam;

class m45_mam_region;
  protected m45_addr_t m_start, m_end;
  protected int unsigned m_n_bytes;
  protected m45_mam m_parent;
  string fname;
  int lineno;

  function new(m45_addr_t start_offset, m45_addr_t end_offset, int unsigned n_bytes, m45_mam parent);
    m_start = start_offset;
    m_end = end_offset;
    m_n_bytes = n_bytes;
    m_parent = parent;
  endfunction

  function m45_addr_t get_start_offset();
    return m_start;
  endfunction

  function m45_addr_t get_end_offset();
    return m_end;
  endfunction

  function longint unsigned get_len();
    return m_end - m_start + 1;
  endfunction

  function int unsigned get_n_bytes();
    return m_n_bytes;
  endfunction

  function bit overlaps(m45_addr_t lo, m45_addr_t hi);
    return !(hi < m_start || lo > m_end);
  endfunction

  function string image();
    return $sformatf("['h%h:'h%h] (%0d bytes)", m_start, m_end, get_len());
  endfunction

  function void release_region();
    m_parent.release_region(this);
  endfunction
endclass

// The default policy: a random start within the space, aligned, not overlapping any region
// in use, with small offsets preferred.
class m45_mam_policy;
  rand m45_addr_t start_offset;
  m45_addr_t min_offset;
  m45_addr_t max_offset;
  longint unsigned len;
  int unsigned alignment = 1;
  m45_mam_region in_use[$];

  constraint c_in_range {
    start_offset inside {[min_offset : max_offset - len + 1]};
  }
  constraint c_aligned {
    alignment > 1 -> start_offset % alignment == 0;
  }
  constraint c_no_overlap {
    foreach (in_use[i]) {
      !(start_offset inside {[in_use[i].get_start_offset() - len + 1 : in_use[i].get_end_offset()]});
    }
  }
  constraint c_prefer_low {
    soft start_offset dist {[min_offset : min_offset + 'hfff] :/ 8, [min_offset + 'h1000 : max_offset] :/ 2};
  }
endclass

// A policy for pages: the start on a page boundary, pages numbered uniquely.
class m45_mam_page_policy extends m45_mam_policy;
  rand int unsigned page;
  rand int unsigned spare_pages[3];
  int unsigned page_size = 4096;

  constraint c_page {
    start_offset == page * page_size;
    page < 64;
    unique {page, spare_pages};
    foreach (spare_pages[i]) spare_pages[i] inside {[0:63]};
    solve page before start_offset;
  }
endclass

// The configuration of a manager: its space, word size and mode.
class m45_mam_cfg;
  rand int unsigned n_bytes;
  rand m45_addr_t start_offset;
  rand m45_addr_t end_offset;
  rand m45_mam_alloc_mode_e mode;
  rand m45_mam_locality_e locality;

  constraint c_cfg {
    n_bytes dist {1 := 1, 2 := 2, 4 := 4, 8 := 2};
    end_offset > start_offset;
    end_offset - start_offset >= 'hffff;
    soft start_offset == 0;
    solve n_bytes before start_offset, end_offset;
  }
endclass

class m45_mam;
  protected m45_mam_cfg m_cfg;
  protected m45_mam_region m_in_use[$];
  protected int unsigned m_for_each_idx = -1;
  m45_mam_policy default_alloc;

  function new(string name, m45_mam_cfg cfg);
    m_cfg = cfg;
    default_alloc = new();
  endfunction

  function m45_mam_cfg reconfigure(m45_mam_cfg cfg = null);
    m45_mam_cfg old = m_cfg;
    if (cfg == null) return m_cfg;
    if (m_in_use.size() != 0) begin
      `m45_error("M45_MAM_BUSY", "cannot reconfigure a manager with regions in use")
      return m_cfg;
    end
    m_cfg = cfg;
    return old;
  endfunction

  // A region of N_BYTES at an offset the policy chooses.
  function m45_mam_region request_region(int unsigned n_bytes, m45_mam_policy alloc = null,
                                         string fname = "", int lineno = 0);
    m45_mam_region region;
    if (alloc == null) alloc = default_alloc;
    alloc.len = (n_bytes - 1) / m_cfg.n_bytes + 1;
    alloc.min_offset = m_cfg.start_offset;
    alloc.max_offset = m_cfg.end_offset;
    alloc.in_use = m_in_use;
    if (!alloc.randomize()) begin
      `m45_error("M45_MAM_NOFIT", $sformatf("no room for %0d bytes", n_bytes))
      return null;
    end
    region = new(alloc.start_offset, alloc.start_offset + alloc.len - 1, alloc.len, this);
    region.fname = fname;
    region.lineno = lineno;
    m_in_use.push_back(region);
    return region;
  endfunction

  // A region at a chosen offset, refused when it overlaps a region in use.
  function m45_mam_region reserve_region(m45_addr_t start_offset, int unsigned n_bytes);
    m45_addr_t end_offset = start_offset + (n_bytes - 1) / m_cfg.n_bytes;
    m45_mam_region region;
    foreach (m_in_use[i])
      if (m_in_use[i].overlaps(start_offset, end_offset)) begin
        `m45_error("M45_MAM_OVERLAP", $sformatf("'h%h:'h%h overlaps %s", start_offset, end_offset, m_in_use[i].image()))
        return null;
      end
    region = new(start_offset, end_offset, n_bytes, this);
    m_in_use.push_back(region);
    return region;
  endfunction

  function void release_region(m45_mam_region region);
    int idx[$] = m_in_use.find_index(r) with (r == region);
    if (idx.size() == 0) begin
      `m45_error("M45_MAM_NOTINUSE", {"not in use: ", region.image()})
      return;
    end
    m_in_use.delete(idx[0]);
  endfunction

  function void release_all_regions();
    m_in_use.delete();
  endfunction

  function m45_mam_region for_each(bit reset = 0);
    if (reset) m_for_each_idx = -1;
    m_for_each_idx++;
    if (m_for_each_idx >= m_in_use.size()) return null;
    return m_in_use[m_for_each_idx];
  endfunction

  function string image();
    m45_mam_region sorted[$] = m_in_use;
    sorted.sort(r) with (r.get_start_offset());
    image = $sformatf("%0d region(s):", sorted.size());
    foreach (sorted[i]) image = {image, "\n  ", sorted[i].image()};
  endfunction
endclass
