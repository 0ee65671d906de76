// A register-file bench driven by vector files: a register model of fields in associative
// arrays keyed by name and address, a front door through a bus task, vectors read with
// $fgets and parsed with $sscanf, expected values written with $writememh, a report in
// fixed-width columns, plusargs choosing the run, and coverage of the accesses.
module s43_regfile #(parameter int AW = 4, parameter int DW = 16) (
  input logic clk, rst_n, wr, rd,
  input logic [AW-1:0] addr,
  input logic [DW-1:0] wdata,
  output logic [DW-1:0] rdata,
  output logic err);
  logic [DW-1:0] regs [2**AW];
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      foreach (regs[i]) regs[i] <= '0;
      err <= 1'b0;
    end else begin
      err <= (wr && rd) || (wr && addr == '1);
      if (wr && addr != '1) regs[addr] <= wdata;
      if (rd) rdata <= regs[addr];
    end
endmodule

package s43_rm_pkg;
  typedef enum {RW, RO, W1C} access_e;

  class s43_field;
    string name;
    int unsigned lsb, width;
    access_e access;
    logic [15:0] mirror;
    function new(string name, int unsigned lsb, int unsigned width, access_e access = RW);
      this.name = name;
      this.lsb = lsb;
      this.width = width;
      this.access = access;
    endfunction
    function logic [15:0] mask();
      return ((16'h1 << width) - 1) << lsb;
    endfunction
  endclass

  class s43_reg;
    string name;
    int unsigned addr;
    s43_field fields [string];
    function new(string name, int unsigned addr);
      this.name = name;
      this.addr = addr;
    endfunction
    function void add(s43_field f);
      fields[f.name] = f;
    endfunction
    function logic [15:0] predict(logic [15:0] written, logic [15:0] old);
      logic [15:0] v = old;
      foreach (fields[n]) begin
        s43_field f = fields[n];
        case (f.access)
          RW: v = (v & ~f.mask()) | (written & f.mask());
          W1C: v = v & ~(written & f.mask());
          default: ;
        endcase
      end
      return v;
    endfunction
  endclass

  class s43_block;
    s43_reg by_name [string];
    s43_reg by_addr [int unsigned];
    logic [15:0] mirror [int unsigned];
    function void add(s43_reg r);
      by_name[r.name] = r;
      by_addr[r.addr] = r;
      mirror[r.addr] = '0;
    endfunction
    function s43_reg lookup(string what);
      int unsigned a;
      if (by_name.exists(what)) return by_name[what];
      if ($sscanf(what, "%h", a) == 1 && by_addr.exists(a)) return by_addr[a];
      return null;
    endfunction
  endclass
endpackage

module tb_s43_regfile_vectors;
  import s43_rm_pkg::*;
  logic clk = 0, rst_n = 0, wr = 0, rd = 0, err;
  logic [3:0] addr;
  logic [15:0] wdata, rdata;
  always #5 clk = ~clk;
  s43_regfile #(.AW(4), .DW(16)) dut (.*);

  s43_block blk = new;
  int unsigned checked, failed, skipped;
  logic [15:0] expect_mem [16];

  covergroup cg_access with function sample(logic [3:0] a, bit is_write);
    cp_addr : coverpoint a { bins regs[] = {[0:14]}; illegal_bins bad = {15}; }
    cp_dir : coverpoint is_write { bins rd = {0}; bins wr = {1}; }
    x_addr_dir : cross cp_addr, cp_dir;
  endgroup
  cg_access cov = new;

  task automatic bus_write(logic [3:0] a, logic [15:0] d);
    @(negedge clk);
    {wr, rd, addr, wdata} = {1'b1, 1'b0, a, d};
    @(negedge clk);
    wr = 1'b0;
    cov.sample(a, 1'b1);
  endtask

  task automatic bus_read(logic [3:0] a, output logic [15:0] d);
    @(negedge clk);
    {wr, rd, addr} = {1'b0, 1'b1, a};
    @(posedge clk);
    #1 d = rdata;
    rd = 1'b0;
    cov.sample(a, 1'b0);
  endtask

  function automatic s43_field field(string name, int unsigned lsb, int unsigned width, access_e access = RW);
    field = new(name, lsb, width, access);
  endfunction

  function automatic void build();
    s43_reg r;
    r = new("CTRL", 0);
    r.add(field("EN", 0, 1));
    r.add(field("MODE", 1, 3));
    blk.add(r);
    r = new("STATUS", 1);
    r.add(field("DONE", 0, 1, W1C));
    r.add(field("LEVEL", 8, 8, RO));
    blk.add(r);
    for (int i = 2; i < 8; i++) begin
      r = new($sformatf("DATA%0d", i - 2), i);
      r.add(field(.name("VAL"), .lsb(0), .width(16)));
      blk.add(r);
    end
  endfunction

  task automatic run_vectors(string path);
    int fd, n, line_no;
    string line, op, target;
    logic [15:0] value, got, want;
    s43_reg r;
    fd = $fopen(path, "r");
    if (fd == 0) begin
      $warning("no vector file %s", path);
      return;
    end
    while (!$feof(fd)) begin
      n = $fgets(line, fd);
      line_no++;
      if (n == 0 || line.len() < 2 || line[0] == "#") continue;
      n = $sscanf(line, "%s %s %h", op, target, value);
      r = blk.lookup(target);
      if (n < 2 || r == null) begin
        skipped++;
        continue;
      end
      case (op.tolower())
        "w", "write": begin
          bus_write(r.addr[3:0], value);
          blk.mirror[r.addr] = r.predict(value, blk.mirror[r.addr]);
        end
        "r", "read": begin
          bus_read(r.addr[3:0], got);
          want = blk.mirror[r.addr];
          checked++;
          if (got !== want) begin
            failed++;
            $display("%4d %-8s got %04h want %04h", line_no, r.name, got, want);
          end
        end
        default: skipped++;
      endcase
    end
    $fclose(fd);
  endtask

  initial begin
    string vectors = "regs.vec", dump_name;
    int verbosity;
    if (!$value$plusargs("VECTORS=%s", vectors)) vectors = "regs.vec";
    if (!$value$plusargs("V=%d", verbosity)) verbosity = 0;
    build();
    repeat (2) @(posedge clk);
    rst_n = 1;
    run_vectors(vectors);
    foreach (blk.mirror[a]) expect_mem[a] = blk.mirror[a];
    dump_name = {vectors.substr(0, vectors.len() - 5), ".exp"};
    $writememh(dump_name, expect_mem, 0, 7);
    if (verbosity > 0)
      foreach (blk.by_name[n]) $display("%-10s @%02h = %04h", n, blk.by_name[n].addr, blk.mirror[blk.by_name[n].addr]);
    $display("%0d checked, %0d failed, %0d skipped, access coverage %5.1f%%", checked, failed, skipped,
             cov.get_inst_coverage());
    if ($test$plusargs("STRICT") && failed != 0) $fatal(1, "register mismatches");
    $finish;
  end
endmodule
