// Scan and read targets of every kind: struct members, array and queue elements, selects
// with variable indices, whole packed vectors and memory slices for $fread and $readmem,
// and $value$plusargs into members and elements.
module zv_srt_top;
  typedef struct { int a; real b; string c; } rec_t;
  rec_t rec;
  int arr [3], q [$] = {0}, fd, n;
  logic [8*16-1:0] line;
  logic [15:0] mem2 [2][4];
  string src = "5 2.5 hi";
  initial begin
    fd = $fopen("in.txt", "r");
    n = $fscanf(fd, "%d %f %s", rec.a, rec.b, rec.c);
    n = $sscanf(src, "%d %d %d", arr[0], arr[1], q[0]);
    n = $fgets(line, fd);
    n = $fread(line, fd);
    n = $fread(mem2[1], fd);
    $readmemh("m.hex", mem2);
    $readmemb("m.bin", mem2[0]);
    $writememh("o.hex", mem2[1], 0, 3);
    n = $value$plusargs("REC=%d", rec.a);
    n = $value$plusargs("S=%s", rec.c);
    n = $value$plusargs("R=%e", rec.b);
    n = $value$plusargs("Q=%o", q[0]);
    n = $fscanf(fd, "%d", arr[n % 3]);
    $fclose(fd);
  end
endmodule
