// Sparse memory models for a test bench: a byte-addressed store in an associative array keyed by
// 64-bit addresses, word views with byte enables, regions of an address map checked for overlap,
// a loader that fills memory from files and plusargs, and a bus responder that serves reads and
// writes with a latency taken from the command line.
package mem_models_pkg;
  typedef longint unsigned addr_t;
  typedef bit [63:0] word_t;

  typedef struct {
    string name;
    addr_t lo, hi;
    bit    writable;
  } region_t;

  class sparse_mem;
    protected byte unsigned m_bytes [addr_t];
    protected byte unsigned m_fill = 8'hxx;
    int unsigned n_reads, n_writes;
    local bit m_warn_uninit = 1;

    function new(byte unsigned fill = 0, bit warn_uninit = 1);
      m_fill = fill;
      m_warn_uninit = warn_uninit;
    endfunction

    function byte unsigned read_byte(addr_t a);
      n_reads++;
      if (m_bytes.exists(a)) return m_bytes[a];
      if (m_warn_uninit) $warning("read of unwritten byte at 'h%016h", a);
      return m_fill;
    endfunction

    function void write_byte(addr_t a, byte unsigned b);
      n_writes++;
      m_bytes[a] = b;
    endfunction

    // Little-endian word access of 2**log2_bytes bytes, with a byte enable per byte.
    function word_t read_word(addr_t a, int log2_bytes = 3);
      word_t w = '0;
      for (int i = 0; i < (1 << log2_bytes); i++) w[8*i +: 8] = read_byte(a + i);
      return w;
    endfunction

    function void write_word(addr_t a, word_t w, bit [7:0] be = '1, int log2_bytes = 3);
      for (int i = 0; i < (1 << log2_bytes); i++)
        if (be[i]) write_byte(a + i, w[8*i +: 8]);
    endfunction

    function int unsigned used();
      return m_bytes.num();
    endfunction

    function void clear(addr_t lo = 0, addr_t hi = '1);
      addr_t a;
      addr_t doomed[$];
      if (!m_bytes.first(a)) return;
      do if (a >= lo && a <= hi) doomed.push_back(a);
      while (m_bytes.next(a));
      foreach (doomed[i]) m_bytes.delete(doomed[i]);
    endfunction

    // The lowest and highest written addresses, or 0 when nothing is written.
    function bit bounds(output addr_t lo, output addr_t hi);
      return m_bytes.first(lo) && m_bytes.last(hi);
    endfunction

    function void dump(int fd, addr_t lo, addr_t hi);
      for (addr_t a = lo & ~addr_t'(15); a <= hi; a += 16) begin
        string line;
        line = $sformatf("%016h:", a);
        for (int i = 0; i < 16; i++)
          line = {line, m_bytes.exists(a + i) ? $sformatf(" %02h", m_bytes[a + i]) : " --"};
        $fdisplay(fd, "%s", line);
      end
    endfunction
  endclass

  class addr_map;
    region_t regions[$];

    function bit add(string name, addr_t lo, addr_t size, bit writable = 1);
      addr_t hi = lo + size - 1;
      foreach (regions[i])
        if (!(hi < regions[i].lo || lo > regions[i].hi)) begin
          $error("region %s ['h%0h:'h%0h] overlaps %s", name, lo, hi, regions[i].name);
          return 0;
        end
      regions.push_back('{name: name, lo: lo, hi: hi, writable: writable});
      regions.sort(r) with (r.lo);
      return 1;
    endfunction

    function int find(addr_t a);
      int hits[$] = regions.find_first_index(r) with (a >= r.lo && a <= r.hi);
      return hits.size() ? hits[0] : -1;
    endfunction

    function string describe();
      string parts[$];
      string s;
      foreach (regions[i])
        parts.push_back($sformatf("%s@%0h+%0h%s", regions[i].name, regions[i].lo,
                                  regions[i].hi - regions[i].lo + 1, regions[i].writable ? "" : "(ro)"));
      foreach (parts[i]) s = i ? {s, " "} : "";
      s = "";
      foreach (parts[i]) s = {s, i ? " | " : "", parts[i]};
      return s;
    endfunction
  endclass

  // Fills a memory from a hex file of "@address" markers and byte values, or from a word image.
  class mem_loader;
    static function int load_hex(sparse_mem m, string path);
      int fd, n, count;
      addr_t at;
      string tok;
      fd = $fopen(path, "r");
      if (fd == 0) return -1;
      while (!$feof(fd)) begin
        n = $fscanf(fd, "%s", tok);
        if (n != 1) break;
        if (tok.getc(0) == "@") at = tok.substr(1, tok.len() - 1).atohex();
        else begin
          m.write_byte(at++, tok.atohex());
          count++;
        end
      end
      $fclose(fd);
      return count;
    endfunction

    static function void load_image(sparse_mem m, string path, addr_t base);
      bit [31:0] image [0:255];
      $readmemh(path, image);
      foreach (image[i])
        if (!$isunknown(image[i])) m.write_word(base + 4 * i, image[i], 8'h0f, 2);
    endfunction
  endclass
endpackage

interface mem_bus_if (input logic clk);
  logic        req, we, ack;
  logic [63:0] addr;
  logic [63:0] wdata, rdata;
  logic [7:0]  be;
  clocking rsp_cb @(posedge clk);
    input req, we, addr, wdata, be;
    output ack, rdata;
  endclocking
  modport responder (clocking rsp_cb);
endinterface

module tb_mem_sparse_models;
  import mem_models_pkg::*;

  logic clk = 0;
  always #5 clk = ~clk;

  mem_bus_if bus (clk);
  sparse_mem mem = new(8'h00, 0);
  addr_map amap = new();

  task automatic respond(virtual mem_bus_if.responder vif, int latency);
    forever begin
      @(vif.rsp_cb iff vif.rsp_cb.req);
      repeat (latency) @(vif.rsp_cb);
      if (amap.find(vif.rsp_cb.addr) < 0) $error("access outside the map at 'h%h", vif.rsp_cb.addr);
      if (vif.rsp_cb.we) mem.write_word(vif.rsp_cb.addr, vif.rsp_cb.wdata, vif.rsp_cb.be);
      else vif.rsp_cb.rdata <= mem.read_word(vif.rsp_cb.addr);
      vif.rsp_cb.ack <= 1'b1;
      @(vif.rsp_cb) vif.rsp_cb.ack <= 1'b0;
    end
  endtask

  initial begin
    int latency;
    string hex_file, image_file;
    addr_t lo, hi;
    int fd;
    if (!$value$plusargs("MEM_LATENCY=%d", latency)) latency = 2;
    if (!$value$plusargs("MEM_HEX=%s", hex_file)) hex_file = "boot.hex";
    void'(amap.add("rom", 64'h0000_0000_0000_0000, 64'h1_0000, 0));
    void'(amap.add("sram", 64'h0000_0000_2000_0000, 64'h4_0000));
    void'(amap.add("ddr", 64'h0000_0008_0000_0000, 64'h2_0000_0000));
    if (amap.add("bad", 64'h0000_0000_2000_1000, 64'h100)) $error("overlap not caught");
    $display("map: %s", amap.describe());
    if (mem_loader::load_hex(mem, hex_file) < 0) $display("no %s, starting empty", hex_file);
    if ($test$plusargs("MEM_IMAGE") && $value$plusargs("MEM_IMAGE=%s", image_file))
      mem_loader::load_image(mem, image_file, 64'h2000_0000);
    mem.write_word(64'h8_0000_0000, 64'h0123_4567_89ab_cdef);
    mem.write_word(64'h8_0000_0008, 64'hffff_ffff_ffff_ffff, 8'b0000_0110);
    if (mem.read_word(64'h8_0000_0004, 2) != 64'h0123_4567) $error("word view");
    if (mem.bounds(lo, hi)) begin
      fd = $fopen("mem_dump.txt", "w");
      mem.dump(fd, 64'h8_0000_0000, 64'h8_0000_001f);
      $fclose(fd);
    end
    mem.clear(64'h8_0000_0008, 64'h8_0000_000f);
    $display("bytes used %0d after %0d writes", mem.used(), mem.n_writes);
    fork
      respond(bus.responder, latency);
    join_none
  end
endmodule
