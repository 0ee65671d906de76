context work.core_ctx;

entity q_bank is
    port (
        clk : in  std_ulogic;
        x   : in  signed(15 downto 0);
        sel : in  std_ulogic_vector(3 downto 0);
        y0, y1 : out signed(15 downto 0);
        any_sat : out std_ulogic
    );
end entity;

architecture rtl of q_bank is
    signal f0, f1 : std_ulogic_vector(3 downto 0);
begin
    u0 : entity work.q_mac generic map (TAPS => 3) port map (clk => clk, x => x, sel => sel, y => y0, flags => f0);
    u1 : entity work.q_mac generic map (TAPS => 8, GAIN => -1)
        port map (clk => clk, x => -x, sel => not sel, y => y1, flags => f1);
    any_sat <= f0(0) or f1(0) or (f0(3) ?= f1(3));
end architecture;
