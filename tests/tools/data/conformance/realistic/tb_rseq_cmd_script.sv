// mode: sv2009
// A command-script generator and its file-driven twin: a randsequence grammar with weighted
// alternatives whose weights are expressions, productions taking arguments and returning
// values, rand join of several productions (with and without a bias), if/case/repeat inside
// productions, break and return ending a production or the grammar, randcase with computed
// weights, and the same commands read back from a file with $fopen/$fgets/$sscanf/$fscanf,
// images loaded with $readmemh/$readmemb, and options from $test$plusargs/$value$plusargs.
package rsc_pkg;
  typedef enum {RSC_NOP, RSC_RD, RSC_WR, RSC_FLUSH, RSC_SYNC} rsc_op_e;
  typedef struct { rsc_op_e op; int unsigned addr; int unsigned len; } rsc_cmd_t;
endpackage

module rsc_gen;
  import rsc_pkg::*;
  rsc_cmd_t script [$];
  int unsigned wr_weight = 3, rd_weight = 5, max_cmds = 40;
  bit allow_flush = 1;
  int errors;

  function automatic void emit(rsc_op_e op, int unsigned addr = 0, int unsigned len = 1);
    script.push_back('{op, addr, len});
  endfunction

  task automatic generate_script(int unsigned base);
    int unsigned depth;
    randsequence (main)
      main       : setup body teardown;
      setup      : { emit(RSC_SYNC); } | { emit(RSC_FLUSH); emit(RSC_SYNC); } ;
      body       : repeat ($urandom_range(4, 12)) command;
      command    : read := rd_weight | write := wr_weight | burst := 1 | maybe_flush := (allow_flush ? 2 : 0)
                 | stop := ((script.size() > max_cmds) ? 100 : 0);
      read       : { emit(RSC_RD, pick_addr(base)); };
      write      : { emit(RSC_WR, pick_addr(base), 4); };
      burst      : rand join (0.3) read write read;
      pair       : rand join write write;
      maybe_flush: if (depth > 3) flush_all else pair;
      flush_all  : { emit(RSC_FLUSH); depth = 0; };
      stop       : { if (script.size() > max_cmds) break; emit(RSC_NOP); };
      teardown   : case (script.size() % 3)
                     0: sync_only;
                     1, 2: last_flush;
                     default quit;
                   endcase;
      sync_only  : { emit(RSC_SYNC); };
      quit       : { return; };
      last_flush : { emit(RSC_FLUSH); if (errors != 0) return; emit(RSC_SYNC); };
    endsequence
  endtask

  function automatic int unsigned pick_addr(int unsigned base);
    randcase
      6: return base + 4 * $urandom_range(15);
      2: return base + 32'h100 + 4 * $urandom_range(63);
      (errors == 0) ? 1 : 0: return 32'hffff_fffc;
    endcase
    return base;
  endfunction

  // A grammar whose productions carry values: a sum built from random terms.
  function automatic int build_expr(output string text);
    int total;
    randsequence (expr)
      int expr  : term { total = term; } ops;
      ops       : op ops := 3 | { } := 1;
      op        : plus := 2 | minus := 1;
      plus      : term { total += term; text = {text, $sformatf("+%0d", term)}; };
      minus     : term { total -= term; text = {text, $sformatf("-%0d", term)}; };
      int term  : { return $urandom_range(9); };
    endsequence
    return total;
  endfunction

  // The script written out and read back, with options from the command line.
  task automatic save_and_reload(string path);
    int fd, n, code;
    string line, op_name, mode;
    int unsigned addr, len, seed;
    rsc_cmd_t back [$];
    logic [31:0] image [0:63];
    bit [7:0] bits_img [16];
    fd = $fopen(path, "w");
    if (fd == 0) begin
      $error("cannot open %s", path);
      return;
    end
    foreach (script[i]) $fwrite(fd, "%s %h %0d\n", script[i].op.name(), script[i].addr, script[i].len);
    $fclose(fd);
    fd = $fopen(path, "r");
    while (!$feof(fd)) begin
      code = $fgets(line, fd);
      if (code == 0) break;
      if (line.len() == 0 || line[0] == "#") continue;
      n = $sscanf(line, "%s %h %d", op_name, addr, len);
      if (n != 3) begin
        errors++;
        continue;
      end
      back.push_back('{RSC_NOP, addr, len});
    end
    void'($rewind(fd));
    code = $fscanf(fd, "%s %h %d\n", op_name, addr, len);
    $display("first %s at %0d, pos %0d, err %0d", op_name, addr, $ftell(fd), $ferror(fd, line));
    $fclose(fd);
    $readmemh("image.hex", image);
    $readmemh("image.hex", image, 16, 31);
    $readmemb("bits.txt", bits_img, 0);
    $writememh("image_out.hex", image);
    if ($test$plusargs("VERBOSE")) $display("%0d commands, %0d read back", script.size(), back.size());
    if (!$value$plusargs("SEED=%d", seed)) seed = 1;
    if ($value$plusargs("MODE=%s", mode) && mode == "fast") max_cmds = 10;
  endtask

  initial begin
    string text;
    generate_script(32'h1000);
    void'(build_expr(text));
    save_and_reload("script.txt");
    $display("%s", text);
  end
endmodule
