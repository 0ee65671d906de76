// Watches the bus from the passive view and stops the run after a few grants.
program ifb_stim (ifb_bus_if.mon bus);
    int grants;
    initial begin
        grants = 0;
        repeat (20) begin
            @(posedge bus.clk);
            if (bus.gnt) grants++;
        end
        $display("grants: %0d", grants);
        $finish;
    end
endprogram
