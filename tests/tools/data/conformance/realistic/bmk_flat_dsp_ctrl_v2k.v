// A flat Verilog-2001 benchmark design in the style of the academic FPGA architecture suites:
// constants in long tables of macros, one clocked always block per stage with large case
// statements on the state and opcode, memories as single- and dual-port RAM black boxes
// instantiated by name with their width and depth as macros, and wide datapath assigns.
`define BK_ADDR_W 9
`define BK_DATA_W 32
`define BK_WORDS 512
`define BK_OP_W 5
`define BK_OP_NOP 5'd0
`define BK_OP_LOAD 5'd1
`define BK_OP_STORE 5'd2
`define BK_OP_ADD 5'd3
`define BK_OP_SUB 5'd4
`define BK_OP_MUL 5'd5
`define BK_OP_MAC 5'd6
`define BK_OP_AND 5'd7
`define BK_OP_OR 5'd8
`define BK_OP_XOR 5'd9
`define BK_OP_SHL 5'd10
`define BK_OP_SHR 5'd11
`define BK_OP_SRA 5'd12
`define BK_OP_MIN 5'd13
`define BK_OP_MAX 5'd14
`define BK_OP_ABS 5'd15
`define BK_OP_CLR 5'd16
`define BK_OP_JMP 5'd17
`define BK_OP_BEQ 5'd18
`define BK_OP_BNE 5'd19
`define BK_OP_HALT 5'd31
`define BK_ST_IDLE 4'b0000
`define BK_ST_FETCH 4'b0001
`define BK_ST_DECODE 4'b0010
`define BK_ST_READ_A 4'b0011
`define BK_ST_READ_B 4'b0100
`define BK_ST_EXEC 4'b0101
`define BK_ST_MUL1 4'b0110
`define BK_ST_MUL2 4'b0111
`define BK_ST_WRITE 4'b1000
`define BK_ST_BRANCH 4'b1001
`define BK_ST_DONE 4'b1111
`define BK_FLAG_Z 0
`define BK_FLAG_N 1
`define BK_FLAG_V 2

// The memories of the suite: declared with ports only, filled in by the architecture flow.
module single_port_ram (clk, we, addr, data, out);
    parameter ADDR_WIDTH = 1;
    parameter DATA_WIDTH = 1;
    input clk;
    input we;
    input [ADDR_WIDTH-1:0] addr;
    input [DATA_WIDTH-1:0] data;
    output [DATA_WIDTH-1:0] out;
endmodule

module dual_port_ram (clk, we1, we2, addr1, addr2, data1, data2, out1, out2);
    parameter ADDR_WIDTH = 1;
    parameter DATA_WIDTH = 1;
    input clk;
    input we1, we2;
    input [ADDR_WIDTH-1:0] addr1, addr2;
    input [DATA_WIDTH-1:0] data1, data2;
    output [DATA_WIDTH-1:0] out1, out2;
endmodule

module bk_flat_dsp_ctrl (clock, reset, start, ext_we, ext_addr, ext_data, result, flags, done, pc_out);
    input clock;
    input reset;
    input start;
    input ext_we;
    input [`BK_ADDR_W-1:0] ext_addr;
    input [`BK_DATA_W-1:0] ext_data;
    output [`BK_DATA_W-1:0] result;
    output [2:0] flags;
    output done;
    output [`BK_ADDR_W-1:0] pc_out;

    reg [3:0] state;
    reg [`BK_ADDR_W-1:0] pc;
    reg [`BK_DATA_W-1:0] ir;
    reg [`BK_DATA_W-1:0] acc;
    reg [`BK_DATA_W-1:0] op_a;
    reg [`BK_DATA_W-1:0] op_b;
    reg [2*`BK_DATA_W-1:0] product;
    reg [2:0] flag_reg;
    reg done_reg;
    reg dmem_we;
    reg [`BK_ADDR_W-1:0] dmem_addr;
    reg [`BK_DATA_W-1:0] dmem_wdata;
    wire [`BK_DATA_W-1:0] imem_q;
    wire [`BK_DATA_W-1:0] dmem_q_a;
    wire [`BK_DATA_W-1:0] dmem_q_b;
    wire [`BK_OP_W-1:0] opcode;
    wire [`BK_ADDR_W-1:0] field_a;
    wire [`BK_ADDR_W-1:0] field_b;
    wire [8:0] field_imm;
    wire [`BK_DATA_W-1:0] sum;
    wire [`BK_DATA_W-1:0] diff;
    wire overflow_add;
    wire overflow_sub;

    assign opcode = ir[31:27];
    assign field_a = ir[26:18];
    assign field_b = ir[17:9];
    assign field_imm = ir[8:0];
    assign sum = op_a + op_b;
    assign diff = op_a - op_b;
    assign overflow_add = (op_a[31] == op_b[31]) && (sum[31] != op_a[31]);
    assign overflow_sub = (op_a[31] != op_b[31]) && (diff[31] != op_a[31]);
    assign result = acc;
    assign flags = flag_reg;
    assign done = done_reg;
    assign pc_out = pc;

    // Program memory: written from outside, read by the fetch stage.
    single_port_ram imem (
        .clk(clock),
        .we(ext_we),
        .addr(ext_we ? ext_addr : pc),
        .data(ext_data),
        .out(imem_q));
    defparam imem.ADDR_WIDTH = `BK_ADDR_W;
    defparam imem.DATA_WIDTH = `BK_DATA_W;

    // Data memory: port 1 for the operand reads and the write-back, port 2 for the second operand.
    dual_port_ram #(.ADDR_WIDTH(`BK_ADDR_W), .DATA_WIDTH(`BK_DATA_W)) dmem (
        .clk(clock),
        .we1(dmem_we),
        .we2(1'b0),
        .addr1(dmem_addr),
        .addr2(field_b),
        .data1(dmem_wdata),
        .data2({`BK_DATA_W{1'b0}}),
        .out1(dmem_q_a),
        .out2(dmem_q_b));

    always @ (posedge clock)
    begin
        if (reset == 1'b1)
        begin
            state <= `BK_ST_IDLE;
            pc <= {`BK_ADDR_W{1'b0}};
            ir <= 32'b0;
            acc <= 32'b0;
            op_a <= 32'b0;
            op_b <= 32'b0;
            product <= 64'b0;
            flag_reg <= 3'b000;
            done_reg <= 1'b0;
            dmem_we <= 1'b0;
            dmem_addr <= {`BK_ADDR_W{1'b0}};
            dmem_wdata <= 32'b0;
        end
        else
        begin
            dmem_we <= 1'b0;
            case (state)
            `BK_ST_IDLE:
            begin
                done_reg <= 1'b0;
                if (start == 1'b1)
                begin
                    pc <= {`BK_ADDR_W{1'b0}};
                    state <= `BK_ST_FETCH;
                end
            end
            `BK_ST_FETCH:
            begin
                ir <= imem_q;
                pc <= pc + 1'b1;
                state <= `BK_ST_DECODE;
            end
            `BK_ST_DECODE:
            begin
                dmem_addr <= field_a;
                case (opcode)
                `BK_OP_NOP: state <= `BK_ST_FETCH;
                `BK_OP_HALT: state <= `BK_ST_DONE;
                `BK_OP_JMP, `BK_OP_BEQ, `BK_OP_BNE: state <= `BK_ST_BRANCH;
                `BK_OP_CLR:
                begin
                    acc <= 32'b0;
                    state <= `BK_ST_FETCH;
                end
                `BK_OP_STORE:
                begin
                    dmem_wdata <= acc;
                    dmem_we <= 1'b1;
                    state <= `BK_ST_FETCH;
                end
                default: state <= `BK_ST_READ_A;
                endcase
            end
            `BK_ST_READ_A:
            begin
                op_a <= (opcode == `BK_OP_MAC) ? acc : dmem_q_a;
                state <= `BK_ST_READ_B;
            end
            `BK_ST_READ_B:
            begin
                op_b <= (opcode == `BK_OP_LOAD) ? 32'b0 : dmem_q_b;
                if (opcode == `BK_OP_MUL || opcode == `BK_OP_MAC)
                    state <= `BK_ST_MUL1;
                else
                    state <= `BK_ST_EXEC;
            end
            `BK_ST_EXEC:
            begin
                case (opcode)
                `BK_OP_LOAD: acc <= op_a;
                `BK_OP_ADD:
                begin
                    acc <= sum;
                    flag_reg[`BK_FLAG_V] <= overflow_add;
                end
                `BK_OP_SUB:
                begin
                    acc <= diff;
                    flag_reg[`BK_FLAG_V] <= overflow_sub;
                end
                `BK_OP_AND: acc <= op_a & op_b;
                `BK_OP_OR: acc <= op_a | op_b;
                `BK_OP_XOR: acc <= op_a ^ op_b;
                `BK_OP_SHL: acc <= op_a << field_imm[4:0];
                `BK_OP_SHR: acc <= op_a >> field_imm[4:0];
                `BK_OP_SRA: acc <= {{32{op_a[31]}}, op_a} >> field_imm[4:0];
                `BK_OP_MIN: acc <= ($signed(op_a) < $signed(op_b)) ? op_a : op_b;
                `BK_OP_MAX: acc <= ($signed(op_a) > $signed(op_b)) ? op_a : op_b;
                `BK_OP_ABS: acc <= op_a[31] ? (~op_a + 1'b1) : op_a;
                default: acc <= acc;
                endcase
                state <= `BK_ST_WRITE;
            end
            `BK_ST_MUL1:
            begin
                product <= op_a * op_b;
                state <= `BK_ST_MUL2;
            end
            `BK_ST_MUL2:
            begin
                if (opcode == `BK_OP_MAC)
                    acc <= acc + product[31:0];
                else
                    acc <= product[31:0];
                flag_reg[`BK_FLAG_V] <= |product[63:32];
                state <= `BK_ST_WRITE;
            end
            `BK_ST_WRITE:
            begin
                flag_reg[`BK_FLAG_Z] <= (acc == 32'b0);
                flag_reg[`BK_FLAG_N] <= acc[31];
                state <= `BK_ST_FETCH;
            end
            `BK_ST_BRANCH:
            begin
                case (opcode)
                `BK_OP_JMP: pc <= field_a;
                `BK_OP_BEQ: if (flag_reg[`BK_FLAG_Z]) pc <= field_a;
                `BK_OP_BNE: if (!flag_reg[`BK_FLAG_Z]) pc <= field_a;
                default: pc <= pc;
                endcase
                state <= `BK_ST_FETCH;
            end
            `BK_ST_DONE:
            begin
                done_reg <= 1'b1;
                if (start == 1'b0)
                    state <= `BK_ST_IDLE;
            end
            default: state <= `BK_ST_IDLE;
            endcase
        end
    end
endmodule

// A second block of the suite: a windowed sum over a line buffer kept in single-port RAMs,
// one per tap, with the taps chained through registers.
module bk_flat_window_sum (clk, rst, in_valid, pixel, out_valid, window_sum);
    input clk;
    input rst;
    input in_valid;
    input [7:0] pixel;
    output out_valid;
    output [11:0] window_sum;

    reg [7:0] col;
    reg [7:0] tap0, tap1, tap2;
    reg [11:0] sum_reg;
    reg [2:0] valid_pipe;
    wire [7:0] line0_q, line1_q;

    single_port_ram line0 (.clk(clk), .we(in_valid), .addr(col), .data(pixel), .out(line0_q));
    defparam line0.ADDR_WIDTH = 8;
    defparam line0.DATA_WIDTH = 8;
    single_port_ram line1 (.clk(clk), .we(in_valid), .addr(col), .data(line0_q), .out(line1_q));
    defparam line1.ADDR_WIDTH = 8;
    defparam line1.DATA_WIDTH = 8;

    always @ (posedge clk)
    begin
        if (rst)
        begin
            col <= 8'd0;
            tap0 <= 8'd0;
            tap1 <= 8'd0;
            tap2 <= 8'd0;
            sum_reg <= 12'd0;
            valid_pipe <= 3'b000;
        end
        else
        begin
            valid_pipe <= {valid_pipe[1:0], in_valid};
            if (in_valid)
            begin
                col <= (col == 8'd199) ? 8'd0 : col + 8'd1;
                tap0 <= pixel;
                tap1 <= line0_q;
                tap2 <= line1_q;
            end
            sum_reg <= {4'b0, tap0} + {4'b0, tap1} + {4'b0, tap2};
        end
    end

    assign out_valid = valid_pipe[2];
    assign window_sum = sum_reg;
endmodule
