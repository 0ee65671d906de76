library ieee;
use ieee.std_logic_1164.all;

entity hdr_pair is
    port (
        clk   : in  std_logic;
        a, b  : in  std_logic_vector(27 downto 0);
        v     : in  std_logic_vector(1 downto 0);
        bad   : out std_logic_vector(1 downto 0)
    );
end entity;

architecture rtl of hdr_pair is
begin
    u_a : entity work.hdr_check generic map (MAX_LEN => 1500)
        port map (clk => clk, hdr_in => a, valid => v(0), bad_len => bad(0), kind_o => open, pending => open);
    u_b : entity work.hdr_check generic map (MAX_LEN => 9000 / 2)
        port map (clk => clk, hdr_in => b, valid => v(1), bad_len => bad(1), kind_o => open, pending => open);
end architecture;
