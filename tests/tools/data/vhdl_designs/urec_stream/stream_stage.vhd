library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_stage is
    generic (
        MODE : natural := 0   -- 0: pass, 1: register, 2: swap bytes
    );
    port (
        clk   : in  std_ulogic;
        s_in  : in  stream_t;
        s_out : out stream_t;
        busy  : out std_ulogic
    );
end entity;

architecture rtl of stream_stage is
    constant W : natural := s_in.data'length;
begin
    assert s_in.data'length = s_out.data'length
        report "stream_stage: widths " & integer'image(s_in.data'length) & " and " &
               integer'image(s_out.data'length) & " differ"
        severity failure;

    g_mode : if g_pass : MODE = 0 generate
        s_out <= s_in;
        busy  <= '0';
    elsif g_reg : MODE = 1 generate
        signal r : s_in'subtype;
    begin
        process (clk)
        begin
            if rising_edge(clk) then
                r <= s_in;
            end if;
        end process;
        s_out <= r;
        busy  <= r.valid;
    elsif g_other : MODE = 2 generate
        g_bytes : for i in 0 to W / 8 - 1 generate
            s_out.data(8 * i + 7 downto 8 * i) <= s_in.data(W - 8 * i - 1 downto W - 8 * i - 8);
        end generate;
        s_out.keep  <= s_in.keep;
        s_out.user  <= s_in.user + 1;
        s_out.valid <= s_in.valid;
        s_out.last  <= s_in.last;
        busy <= '1';
    else g_bad : generate
        assert false report "stream_stage: MODE " & natural'image(MODE) & " is not known" severity failure;
        s_out <= stream_idle(s_in);
        busy  <= 'X';
    end generate;
end architecture;
