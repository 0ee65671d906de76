// Test vectors through files: a reader of a text vector format with comments and directives
// parsed with $fgets/$sscanf, a binary trace written with $fwrite and read back with $fread,
// file positions with $ftell/$fseek/$rewind, error strings from $ferror, memory images through
// $readmemb/$writememh with address ranges, and options from plusargs.
module tb_file_vectors_io;
  typedef struct {
    int unsigned line_no;
    bit [31:0]   a, b;
    bit [31:0]   expect_sum;
    string       tag;
  } vec_t;

  vec_t vecs[$];
  logic [7:0] rom [0:63];
  logic [15:0] ram [16];
  string vec_path, trace_path, opt_mode;
  int verbose;

  // Reads "a b sum [tag]" lines; '#' starts a comment, "@mode NAME" sets a mode.
  function automatic int read_vectors(string path, ref vec_t out[$]);
    int fd, n, line_no;
    string line, errmsg, word;
    fd = $fopen(path, "r");
    if (!fd) begin
      void'($ferror(fd, errmsg));
      $display("cannot open %s: %s", path, errmsg);
      return -1;
    end
    while ($fgets(line, fd)) begin
      vec_t v;
      line_no++;
      if (line.len() == 0 || line[0] == "#" || line == "\n") continue;
      if (line[0] == "@") begin
        if ($sscanf(line, "@mode %s", word) == 1) opt_mode = word;
        continue;
      end
      v.line_no = line_no;
      n = $sscanf(line, "%h %h %h %s", v.a, v.b, v.expect_sum, v.tag);
      if (n < 3) begin
        $warning("%s:%0d: %0d fields", path, line_no, n);
        continue;
      end
      if (n == 3) v.tag = $sformatf("v%0d", out.size());
      out.push_back(v);
    end
    $fclose(fd);
    return out.size();
  endfunction

  // Writes the vectors as fixed-size binary records and checks them on the way back.
  task automatic trace_round_trip(string path);
    int fd, got, pos;
    bit [31:0] rec [3];
    fd = $fopen(path, "wb");
    foreach (vecs[i]) begin
      $fwrite(fd, "%u%u%u", vecs[i].a, vecs[i].b, vecs[i].expect_sum);
    end
    $fflush(fd);
    $fclose(fd);
    fd = $fopen(path, "rb");
    if (fd == 0) return;
    void'($fseek(fd, 0, 2));
    pos = $ftell(fd);
    if (pos != 12 * vecs.size()) $error("trace is %0d bytes", pos);
    $rewind(fd);
    foreach (vecs[i]) begin
      got = $fread(rec, fd);
      if (got != 12 || rec[0] != vecs[i].a || rec[2] != vecs[i].expect_sum)
        $error("record %0d reads back as %p (%0d bytes)", i, rec, got);
    end
    if (!$feof(fd) && $fgetc(fd) != -1) $error("data after the last record");
    void'($fseek(fd, 12, 0));
    got = $fread(rec, fd, 0, 1);
    $fclose(fd);
  endtask

  initial begin
    int mcd, n, code;
    string ferr;
    if (!$value$plusargs("VECTORS=%s", vec_path)) vec_path = "adder.vec";
    if (!$value$plusargs("TRACE=%s", trace_path)) trace_path = "adder.trc";
    if (!$value$plusargs("VERBOSE=%d", verbose)) verbose = $test$plusargs("VERBOSE");

    $readmemb("rom.bin", rom);
    $readmemb("rom_hi.bin", rom, 32, 63);
    $readmemh("ram.hex", ram, 0);
    foreach (ram[i]) if ($isunknown(ram[i])) ram[i] = 16'(i);
    $writememh("ram_out.hex", ram);
    $writememb("rom_out.bin", rom, 0, 31);

    n = read_vectors(vec_path, vecs);
    if (n <= 0) begin
      for (int i = 0; i < 8; i++) vecs.push_back('{i + 1, 32'(i * 3), 32'(i * 5), 32'(i * 8), $sformatf("gen%0d", i)});
    end
    mcd = $fopen("adder.log") | 1;
    foreach (vecs[i]) begin
      bit [31:0] sum = vecs[i].a + vecs[i].b;
      if (sum !== vecs[i].expect_sum)
        $fdisplay(mcd, "FAIL %s (line %0d): %h + %h = %h, expected %h", vecs[i].tag, vecs[i].line_no, vecs[i].a,
                  vecs[i].b, sum, vecs[i].expect_sum);
      else if (verbose) $fwrite(mcd, "ok %s\n", vecs[i].tag);
    end
    $fstrobe(mcd, "%0d vectors in mode '%s'", vecs.size(), opt_mode);
    trace_round_trip(trace_path);
    code = $ferror(0, ferr);
    if (code) $display("last file error %0d: %s", code, ferr);
    $fclose(mcd & ~1);
  end
endmodule
