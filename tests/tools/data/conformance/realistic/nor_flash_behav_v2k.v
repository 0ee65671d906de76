// A behavioural model of a parallel NOR flash and of an asynchronous SRAM, of the kind
// that memory vendors ship for board simulation: contents loaded from hex files into
// two-dimensional arrays, a command file read line by line, a command state machine with
// program and erase timing, and a specify block with conditional paths, timing checks
// and a notifier that poisons the data.
`timescale 1ns / 10ps

module nf_flash_model (
  inout  wire [15:0] dq,
  input  wire [19:0] a,
  input  wire        ce_n,
  input  wire        oe_n,
  input  wire        we_n,
  input  wire        rst_n,
  output wire        ry_by_n
);
  parameter MEM_FILE   = "flash_init.hex";
  parameter SECTORS    = 16;
  parameter SECTOR_WDS = 65536;
  parameter T_PROG     = 9000;      // ns per word
  parameter T_ERASE    = 700000;    // ns per sector

  reg [15:0] mem [0:SECTORS*SECTOR_WDS-1];
  reg [15:0] cfi [0:63];
  reg [15:0] dout;
  reg        drive;
  reg        busy;
  reg [2:0]  cyc;
  reg        cfi_mode;
  reg        notifier;
  integer    k;

  localparam S_READ = 3'd0, S_UNLK1 = 3'd1, S_UNLK2 = 3'd2, S_PROG = 3'd3, S_ERS1 = 3'd4,
             S_ERS2 = 3'd5, S_ERS3 = 3'd6;

  initial begin
    for (k = 0; k < SECTORS * SECTOR_WDS; k = k + 1) mem[k] = 16'hffff;
    $readmemh(MEM_FILE, mem);
    $readmemh("flash_cfi.hex", cfi, 0, 63);
    busy = 1'b0;
    cyc = S_READ;
    cfi_mode = 1'b0;
    drive = 1'b0;
  end

  assign ry_by_n = busy ? 1'b0 : 1'bz;
  assign dq = (drive && !oe_n && !ce_n) ? dout : 16'hzzzz;

  always @(ce_n or oe_n or a or busy or cfi_mode) begin
    drive = 1'b0;
    if (!ce_n && !oe_n && we_n) begin
      drive = 1'b1;
      if (busy) dout = {8'h00, 1'b0, 7'h40};
      else if (cfi_mode) dout = cfi[a[5:0]];
      else dout = mem[a];
    end
  end

  task program_word;
    input [19:0] addr;
    input [15:0] data;
    begin
      busy = 1'b1;
      #(T_PROG) mem[addr] = mem[addr] & data;   // programming only clears bits
      busy = 1'b0;
    end
  endtask

  task erase_sector;
    input [3:0] sec;
    integer w;
    begin
      busy = 1'b1;
      #(T_ERASE);
      for (w = 0; w < SECTOR_WDS; w = w + 1) mem[sec * SECTOR_WDS + w] = 16'hffff;
      busy = 1'b0;
    end
  endtask

  // The unlock sequence: 555/AA, 2AA/55, then the command.
  always @(posedge we_n) begin
    if (!ce_n && !busy) begin
      case (cyc)
        S_READ:  if (a[10:0] == 11'h555 && dq[7:0] == 8'haa) cyc = S_UNLK1;
                 else if (a[7:0] == 8'h55 && dq[7:0] == 8'h98) cfi_mode = 1'b1;
                 else if (dq[7:0] == 8'hf0) cfi_mode = 1'b0;
        S_UNLK1: cyc = (a[10:0] == 11'h2aa && dq[7:0] == 8'h55) ? S_UNLK2 : S_READ;
        S_UNLK2: case (dq[7:0])
                   8'ha0: cyc = S_PROG;
                   8'h80: cyc = S_ERS1;
                   default: cyc = S_READ;
                 endcase
        S_PROG: begin
          cyc = S_READ;
          program_word(a, dq);
        end
        S_ERS1: cyc = (dq[7:0] == 8'haa) ? S_ERS2 : S_READ;
        S_ERS2: cyc = (dq[7:0] == 8'h55) ? S_ERS3 : S_READ;
        S_ERS3: begin
          cyc = S_READ;
          if (dq[7:0] == 8'h30) erase_sector(a[19:16]);
        end
        default: cyc = S_READ;
      endcase
    end
  end

  always @(negedge rst_n) begin
    cyc = S_READ;
    cfi_mode = 1'b0;
  end

  always @(notifier) dout = 16'hxxxx;

  specify
    specparam tACC = 70, tCE = 70, tOE = 25, tDF = 16, tWP = 35, tAS = 0, tAH = 45, tDS = 30,
              tDH = 0;
    if (!ce_n && we_n) (a *> dq) = (tACC, tACC, tDF);
    if (we_n) (ce_n *> dq) = (tCE, tCE, tDF);
    if (!ce_n && we_n) (oe_n *> dq) = (tOE, tOE, tDF);
    ifnone (oe_n *> dq) = (tOE, tOE, tDF);
    $width(negedge we_n, tWP, 0, notifier);
    $setup(a, negedge we_n &&& ~ce_n, tAS, notifier);
    $hold(negedge we_n &&& ~ce_n, a, tAH, notifier);
    $setuphold(posedge we_n &&& ~ce_n, dq, tDS, tDH, notifier);
  endspecify
endmodule

module nf_sram_model (
  inout  wire [7:0]  d,
  input  wire [14:0] a,
  input  wire        cs_n,
  input  wire        oe_n,
  input  wire        we_n
);
  parameter INIT = "";
  reg [7:0] bank [0:3][0:8191];   // four banks of 8 KiB
  reg       notifier;
  wire      rd = !cs_n && !oe_n && we_n;

  initial if (INIT != "") begin
    $readmemh(INIT, bank);
  end

  assign d = rd ? bank[a[14:13]][a[12:0]] : 8'bz;
  always @(we_n or cs_n or a or d)
    if (!cs_n && !we_n) bank[a[14:13]][a[12:0]] = d;
  always @(notifier) bank[a[14:13]][a[12:0]] = 8'hxx;

  specify
    (a => d) = 12;
    (cs_n => d) = (12, 12, 5, 12, 5, 12);
    (oe_n => d) = 6;
    $width(negedge we_n, 9, 0, notifier);
    $recovery(posedge we_n, a, 0, notifier);
    $period(negedge we_n, 20, notifier);
    $setuphold(posedge we_n, d, 7, 0, notifier);
  endspecify
endmodule

// A board-level bench: commands come from a text file, one per line, as
// "<op> <addr> <data>" with op w (write), r (read and compare) or p (pause).
module nf_board_bench;
  wire [15:0] fdq;
  wire [7:0]  sd;
  reg  [19:0] fa;
  reg  [15:0] fdo;
  reg         fce_n, foe_n, fwe_n, frst_n, fdrive;
  wire        fry_n;
  reg  [14:0] sa;
  reg         scs_n, soe_n, swe_n;
  integer     fd, got, addr_v, data_v, errors, line_no;
  reg [7:0]   op;

  pullup (fry_n);
  assign fdq = fdrive ? fdo : 16'hzzzz;
  assign sd = 8'bz;

  nf_flash_model #(.MEM_FILE("bench_flash.hex"), .SECTORS(4)) u_flash (
    .dq(fdq), .a(fa), .ce_n(fce_n), .oe_n(foe_n), .we_n(fwe_n), .rst_n(frst_n), .ry_by_n(fry_n));
  nf_sram_model #(.INIT("bench_sram.hex")) u_sram (.d(sd), .a(sa), .cs_n(scs_n), .oe_n(soe_n), .we_n(swe_n));

  task flash_write;
    input [19:0] wa;
    input [15:0] wd;
    begin
      fa = wa; fdo = wd; fdrive = 1'b1;
      #10 fce_n = 1'b0; fwe_n = 1'b0;
      #40 fwe_n = 1'b1;
      #5 fce_n = 1'b1; fdrive = 1'b0;
    end
  endtask

  task flash_read;
    input  [19:0] ra;
    output [15:0] rd;
    begin
      fa = ra;
      fce_n = 1'b0; foe_n = 1'b0;
      #80 rd = fdq;
      foe_n = 1'b1; fce_n = 1'b1;
    end
  endtask

  reg [15:0] rdata;
  initial begin
    {fce_n, foe_n, fwe_n, frst_n, fdrive} = 5'b11110;
    {scs_n, soe_n, swe_n} = 3'b111;
    sa = 15'd0;
    errors = 0;
    line_no = 0;
    fd = $fopen("bench_cmds.txt", "r");
    if (fd == 0) begin
      $display("no command file");
      $finish;
    end
    while (!$feof(fd)) begin
      got = $fscanf(fd, "%c %h %h\n", op, addr_v, data_v);
      line_no = line_no + 1;
      if (got == 3) begin
        case (op)
          "w": begin
            flash_write(20'h00555, 16'h00aa);
            flash_write(20'h002aa, 16'h0055);
            flash_write(20'h00555, 16'h00a0);
            flash_write(addr_v[19:0], data_v[15:0]);
            wait (fry_n === 1'b1);
          end
          "r": begin
            flash_read(addr_v[19:0], rdata);
            if (rdata !== data_v[15:0]) begin
              errors = errors + 1;
              $display("line %0d: read %h at %h, expected %h", line_no, rdata, addr_v, data_v);
            end
          end
          "p": #(addr_v);
          default: $display("line %0d: unknown command %c", line_no, op);
        endcase
      end
    end
    $fclose(fd);
    $display("%0d errors", errors);
    $finish;
  end
endmodule
