library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity stream_top is
  generic (BYTES : positive := 4);
  port (clk, rst : in std_logic;
        in_data : in std_logic_vector(8 * BYTES - 1 downto 0); in_valid, in_last : in std_logic;
        out_data : out std_logic_vector(8 * BYTES - 1 downto 0); out_valid : out std_logic;
        ready : in std_logic; bytes_out : out natural range 0 to BYTES);
end entity;

architecture rtl of stream_top is
  subtype stream_t is axis_t(tdata(8 * BYTES - 1 downto 0), tkeep(BYTES - 1 downto 0));
  signal a, b, c : stream_t;
  signal ra, rb : std_logic;
begin
  a <= (tdata => in_data, tkeep => (others => '1'), tlast => in_last, tvalid => in_valid);
  s1 : entity work.skid_buffer port map (clk, rst, a, ra, b, rb);
  s2 : entity work.skid_buffer port map (clk => clk, rst => rst, s_axis => b, s_ready => rb, m_axis => c, m_ready => ready);
  out_data <= c.tdata;
  out_valid <= c.tvalid;
  bytes_out <= keep_count(c.tkeep);
end architecture;
