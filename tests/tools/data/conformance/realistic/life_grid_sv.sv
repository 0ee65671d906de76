// A cellular-automaton accelerator: a torus of cells generated in two dimensions with
// wrap-around neighbour indices computed from genvars with modulo arithmetic, per-cell rule
// tables held in a parameter, a row loader shifting a new pattern in, and a population
// counter built as an adder tree over generated partial sums.
module lg_cell #(parameter logic [17:0] RULE = 18'b000001000_000001100) (
  input  logic       clk,
  input  logic       rst_n,
  input  logic       step,
  input  logic       load,
  input  logic       load_val,
  input  logic [7:0] nbrs,
  output logic       alive
);
  logic [3:0] n;
  always_comb begin
    n = '0;
    foreach (nbrs[i]) n += nbrs[i];
  end
  // RULE[8:0]: births by neighbour count; RULE[17:9]: survivals by neighbour count.
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) alive <= 1'b0;
    else if (load) alive <= load_val;
    else if (step) alive <= alive ? RULE[9 + n] : RULE[n];
endmodule

module lg_torus #(
  parameter int unsigned ROWS = 8,
  parameter int unsigned COLS = 8,
  parameter logic [17:0] RULE = 18'b000001100_000001000
) (
  input  logic                       clk,
  input  logic                       rst_n,
  input  logic                       step,
  input  logic                       load,
  input  logic [COLS-1:0]            load_row,
  output logic [ROWS-1:0][COLS-1:0]  grid,
  output logic [$clog2(ROWS*COLS+1)-1:0] population
);
  for (genvar r = 0; r < ROWS; r++) begin : g_row
    localparam int unsigned UP   = (r + ROWS - 1) % ROWS;
    localparam int unsigned DOWN = (r + 1) % ROWS;
    for (genvar c = 0; c < COLS; c++) begin : g_col
      localparam int unsigned LEFT  = (c + COLS - 1) % COLS;
      localparam int unsigned RIGHT = (c + 1) % COLS;
      wire [7:0] nbrs = {grid[UP][LEFT],   grid[UP][c],   grid[UP][RIGHT],
                         grid[r][LEFT],                   grid[r][RIGHT],
                         grid[DOWN][LEFT], grid[DOWN][c], grid[DOWN][RIGHT]};
      // Loading shifts rows down: row 0 takes the new pattern.
      wire load_val = (r == 0) ? load_row[c] : grid[r-1][c];
      lg_cell #(.RULE(RULE)) u_cell (
        .clk, .rst_n, .step, .load, .load_val, .nbrs, .alive(grid[r][c])
      );
    end
  end

  // Population: a count per row, then a tree over the rows.
  localparam int unsigned RW = $clog2(COLS + 1);
  localparam int unsigned LEVELS = $clog2(ROWS);
  logic [RW-1:0] row_count [ROWS];

  for (genvar r = 0; r < ROWS; r++) begin : g_rowcnt
    assign row_count[r] = RW'($countones(grid[r]));
  end

  for (genvar l = 0; l <= LEVELS; l++) begin : g_tree
    localparam int unsigned N = ROWS >> l;
    logic [RW+l-1:0] sum [N];
    for (genvar i = 0; i < N; i++) begin : g_node
      if (l == 0) begin : g_leaf
        assign sum[i] = row_count[i];
      end else begin : g_add
        assign sum[i] = g_tree[l-1].sum[2*i] + g_tree[l-1].sum[2*i+1];
      end
    end
  end

  assign population = g_tree[LEVELS].sum[0];
endmodule

module lg_top (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         step,
  input  logic         load,
  input  logic [7:0]   load_row,
  output logic [63:0]  cells,
  output logic [6:0]   population,
  output logic [15:0]  tiny_cells
);
  logic [7:0][7:0] grid;
  logic [3:0][3:0] tiny;
  logic [4:0]      tiny_pop;

  lg_torus #(.ROWS(8), .COLS(8)) u_life (.clk, .rst_n, .step, .load, .load_row, .grid, .population);
  // The same engine with the "high life" rule on a tiny board.
  lg_torus #(.ROWS(4), .COLS(4), .RULE(18'b000001100_001001000)) u_high (
    .clk, .rst_n, .step, .load, .load_row(load_row[3:0]), .grid(tiny), .population(tiny_pop)
  );

  assign cells = grid;
  assign tiny_cells = tiny;
endmodule
