// A bench for a small memory controller written by a designer rather than a verification
// team: plain tasks, files for the vectors and the log, a reference memory compared at the
// end, qualified event controls, a fork whose other branches are disabled when one ends, and
// a forced internal signal to provoke the error path.

`timescale 1ns / 100ps

module kq_memctl (
    input  logic        clk,
    input  logic        rst_n,
    input  logic        cmd_valid,
    input  logic        cmd_write,
    input  logic [9:0]  cmd_addr,
    input  logic [31:0] cmd_wdata,
    output logic        cmd_ready,
    output logic        rsp_valid,
    output logic [31:0] rsp_rdata,
    output logic        rsp_err
);
    logic [31:0] ram [0:1023];
    logic [1:0] wait_q;
    logic ecc_fail;

    assign ecc_fail = 1'b0;
    assign cmd_ready = wait_q == 2'd0;

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            wait_q <= '0;
            rsp_valid <= 1'b0;
            rsp_rdata <= '0;
            rsp_err <= 1'b0;
        end else begin
            rsp_valid <= 1'b0;
            if (wait_q != 0) wait_q <= wait_q - 2'd1;
            else if (cmd_valid) begin
                wait_q <= cmd_addr[1:0];
                if (cmd_write) ram[cmd_addr] <= cmd_wdata;
                else begin
                    rsp_valid <= 1'b1;
                    rsp_rdata <= ram[cmd_addr];
                    rsp_err <= ecc_fail;
                end
            end
        end
endmodule

module kq_tb_memctl;
    logic clk = 1'b0;
    logic rst_n;
    logic cmd_valid, cmd_write, cmd_ready;
    logic [9:0] cmd_addr;
    logic [31:0] cmd_wdata;
    logic rsp_valid, rsp_err;
    logic [31:0] rsp_rdata;
    logic check_en;

    integer seed = 1;
    integer log_fd, vec_fd, status;
    integer errors = 0;
    integer reads = 0;
    logic [31:0] shadow [0:1023];
    bit [1023:0] written;
    realtime t_start, t_end;
    string vec_name;
    event all_done;

    kq_memctl dut (.*);

    always #5 clk = ~clk;

    // every response is checked against the shadow copy while checking is on
    always @(posedge clk iff check_en) begin
        if (rsp_valid) reads <= reads + 1;
    end

    task automatic do_write(input [9:0] addr, input [31:0] data);
        @(negedge clk iff cmd_ready);
        cmd_valid = 1'b1;
        cmd_write = 1'b1;
        cmd_addr = addr;
        cmd_wdata = data;
        @(negedge clk);
        cmd_valid = 1'b0;
        shadow[addr] = data;
        written[addr] = 1'b1;
    endtask

    task automatic do_read(input [9:0] addr, output [31:0] data, output bit err);
        @(negedge clk iff cmd_ready);
        cmd_valid = 1'b1;
        cmd_write = 1'b0;
        cmd_addr = addr;
        @(negedge clk);
        cmd_valid = 1'b0;
        @(posedge clk iff rsp_valid);
        #1;
        data = rsp_rdata;
        err = rsp_err;
    endtask

    task automatic compare(input [9:0] addr, input [31:0] got);
        if (written[addr] && got !== shadow[addr]) begin
            errors++;
            $fdisplay(log_fd, "%t: addr %03h read %08h, expected %08h", $realtime, addr, got, shadow[addr]);
        end
    endtask

    // vectors: one "w addr data" or "r addr" per line
    task automatic run_vectors(input string name);
        string kind;
        logic [9:0] a;
        logic [31:0] d;
        bit e;
        vec_fd = $fopen(name, "r");
        if (vec_fd == 0) begin
            $fdisplay(log_fd, "no vector file %s, random traffic only", name);
            return;
        end
        while (!$feof(vec_fd)) begin
            status = $fscanf(vec_fd, "%s %h %h\n", kind, a, d);
            if (status < 2) continue;
            if (kind == "w") do_write(a, d);
            else begin
                do_read(a, d, e);
                compare(a, d);
            end
        end
        $fclose(vec_fd);
    endtask

    initial begin
        logic [31:0] value;
        bit err;
        string line;

        $timeformat(-9, 1, "ns", 10);
        $dumpfile("kq_tb_memctl.vcd");
        $dumpvars(0, kq_tb_memctl);
        log_fd = $fopen("kq_tb_memctl.log", "w");
        if (!$value$plusargs("vectors=%s", vec_name)) vec_name = "kq_memctl.vec";
        void'($value$plusargs("seed=%d", seed));

        {cmd_valid, cmd_write, check_en} = '0;
        cmd_addr = '0;
        cmd_wdata = '0;
        written = '0;
        rst_n = 1'b0;
        repeat (3) @(negedge clk);
        rst_n = 1'b1;
        check_en = 1'b1;
        t_start = $realtime;

        run_vectors(vec_name);

        fork
            begin : traffic
                repeat (200) begin
                    if ($urandom_range(1, 0)) do_write($random(seed), $random(seed));
                    else begin
                        automatic logic [9:0] a = 10'($urandom);
                        do_read(a, value, err);
                        compare(a, value);
                    end
                end
            end
            begin : timeout
                #100us;
                $fdisplay(log_fd, "timeout at %t", $time);
                errors++;
            end
        join_any
        disable fork;

        // an error response: force the checker's flag inside the design for one read
        force dut.ecc_fail = 1'b1;
        do_read(10'h3, value, err);
        release dut.ecc_fail;
        if (!err) begin
            errors++;
            $fdisplay(log_fd, "forced error did not reach the response");
        end

        // sweep every written word once more
        for (int a = 0; a < 1024; a++) begin
            if (!written[a]) continue;
            do_read(a[9:0], value, err);
            compare(a[9:0], value);
        end

        t_end = $realtime;
        $sformat(line, "%0d reads, %0d errors, %0t elapsed", reads, errors, t_end - t_start);
        $fdisplay(log_fd, "%s", line);
        $fwrite(log_fd, "done\n");
        -> all_done;
    end

    initial begin
        wait (all_done.triggered);
        $fclose(log_fd);
        if (errors != 0) $display("FAIL %0d", errors);
        else $display("PASS");
        $finish(2);
    end
endmodule
